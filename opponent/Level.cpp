/*
 * Maps levels to names and back through one table, so LevelNamed and NameOf read the same pairs.
 */
#include "opponent/Level.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brawl {
namespace {

constexpr std::array<std::pair<Level, std::string_view>, 3> Names{{
    {Level::Easy, "easy"},
    {Level::Normal, "normal"},
    {Level::Hard, "hard"},
}};

}  // namespace

std::optional<Level> LevelNamed(std::string_view name)
{
    // Only an exact, case-sensitive match finds a level; any other text gives nullopt.
    const auto found = std::ranges::find(Names, name, &std::pair<Level, std::string_view>::second);
    return found != Names.end() ? std::optional(found->first) : std::nullopt;
}

std::string_view NameOf(Level level)
{
    // Each of the three levels has an entry, so the find always succeeds for a Level value.
    return std::ranges::find(Names, level, &std::pair<Level, std::string_view>::first)->second;
}

}  // namespace brawl
