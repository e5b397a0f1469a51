#include "data/PortraitKey.h"

#include <array>
#include <utility>

namespace brawl {

std::optional<std::string> PortraitKey(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> Portraits{{
        {"Plinthora", "Plinthora"},
        {"Velmira", "Velmira"},
        {"Dusktabby", "Dusktabby"},
        {"QZ7R", "QZ7R"},
        {"Frantic Sigil Torvel Q", "franticsigiltorvelq"},
        {"Zestra Hopple", "zestrahopple"},
    }};
    for (const auto& [fighter, picture] : Portraits) {
        if (fighter == name) {
            return std::string{picture};
        }
    }
    return std::nullopt;
}

} // namespace brawl
