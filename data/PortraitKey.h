#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brawl {

// The portrait picture name for a fighter name, or std::nullopt for the fighters that
// have none. A fixed list compared exactly (whole text, case-sensitive); it does not
// read any table. Picture names are resolved without regard to case elsewhere.
std::optional<std::string> PortraitKey(std::string_view name);

} // namespace brawl
