#include "res/generator/Portraits.h"

#include "data/PortraitKey.h"

#include <array>
#include <cstddef>

namespace brawl {

const std::vector<PortraitDesign>& Portraits()
{
    // How each portrait of PortraitNames is drawn, in the same order.
    struct Drawing {
        int width;
        int height;
        int colours;
        QImage (*paint)();
    };
    static constexpr std::array<Drawing, PortraitNames.size()> Drawings{{
        {200, 314, 255, PaintQz7r},
        {201, 374, 255, PaintPlinthora},
        {200, 300, 256, PaintVelmira},
        {200, 440, 256, PaintFranticSigilTorvelQ},
        {200, 289, 255, PaintDusktabby},
        {180, 336, 256, PaintZestraHopple},
    }};
    static const std::vector<PortraitDesign> designs = [] {
        std::vector<PortraitDesign> all;
        for (std::size_t i = 0; i < PortraitNames.size(); ++i) {
            const Drawing& drawing = Drawings[i];
            all.push_back({QString::fromStdString(StoredPictureName(PortraitNames[i].key)),
                           drawing.width, drawing.height, drawing.colours, drawing.paint});
        }
        return all;
    }();
    return designs;
}

}  // namespace brawl
