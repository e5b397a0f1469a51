#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace brawl {

// A fighter that has a portrait, and the key the fighter data gives its portrait.
struct PortraitName {
    std::string_view fighter;  // as the fighter table spells it
    std::string_view key;      // in the letter case the fighter data gives it
};

// The six fighters that have a portrait, in fighter table order. The fighter data, the picture
// resources and the picture generator all take the portraits from here.
inline constexpr std::array<PortraitName, 6> PortraitNames{{
    {"QZ7R", "QZ7R"},
    {"Plinthora", "Plinthora"},
    {"Velmira", "Velmira"},
    {"Frantic Sigil Torvel Q", "franticsigiltorvelq"},
    {"Dusktabby", "Dusktabby"},
    {"Zestra Hopple", "zestrahopple"},
}};

// The portrait key for a fighter name, or std::nullopt for the fighters that have none.
// Compared exactly with the fighters of PortraitNames (whole text, case-sensitive), not looked
// up in the fighter table. Picture names are resolved without regard to case elsewhere.
std::optional<std::string> PortraitKey(std::string_view name);

// The name a portrait's picture is stored under: its key in capitals (ASCII letters only),
// as in pictures/FRANTICSIGILTORVELQ.bmp.
std::string StoredPictureName(std::string_view key);

}  // namespace brawl
