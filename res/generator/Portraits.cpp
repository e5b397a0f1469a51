#include "res/generator/Portraits.h"

namespace brawl {

const std::vector<PortraitDesign>& Portraits()
{
    static const std::vector<PortraitDesign> designs{
        {"QZ7R", 200, 314, 255, PaintQz7r},
        {"PLINTHORA", 201, 374, 255, PaintPlinthora},
        {"VELMIRA", 200, 300, 256, PaintVelmira},
        {"FRANTICSIGILTORVELQ", 200, 440, 256, PaintFranticSigilTorvelQ},
        {"DUSKTABBY", 200, 289, 255, PaintDusktabby},
        {"ZESTRAHOPPLE", 180, 336, 256, PaintZestraHopple},
    };
    return designs;
}

}
