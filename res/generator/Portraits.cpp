#include "res/generator/Portraits.h"

#include "data/PortraitKey.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace brawl {

const std::vector<PortraitDesign>& Portraits()
{
    // How each portrait of PortraitNames is drawn, named by its key and in the same order.
    struct Drawing {
        std::string_view key;
        int width;
        int height;
        int colours;
        QImage (*paint)();
    };
    static constexpr auto Drawings = std::to_array<Drawing>({
        {"QZ7R", 200, 314, 255, PaintQz7r},
        {"Plinthora", 201, 374, 255, PaintPlinthora},
        {"Velmira", 200, 300, 256, PaintVelmira},
        {"franticsigiltorvelq", 200, 440, 256, PaintFranticSigilTorvelQ},
        {"Dusktabby", 200, 289, 255, PaintDusktabby},
        {"zestrahopple", 180, 336, 256, PaintZestraHopple},
    });
    // A name without its drawing or a drawing out of order stops the build rather than leave a
    // portrait unpainted.
    static_assert(Drawings.size() == PortraitNames.size(), "one drawing for each portrait");
    static_assert(
        std::ranges::equal(Drawings, PortraitNames, {}, &Drawing::key, &PortraitName::key),
        "the drawings follow PortraitNames, key for key");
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
