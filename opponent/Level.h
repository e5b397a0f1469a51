#pragma once

#include <optional>
#include <string_view>

namespace brawl {

// How well the computer plays: easy can be beaten by a beginner, hard is close to the best
// play there is.
enum class Level {
    Easy,
    Normal,
    Hard
};

// The level named `name` ("easy", "normal", "hard"), or std::nullopt.
std::optional<Level> LevelNamed(std::string_view name);
// The name LevelNamed reads.
std::string_view NameOf(Level level);

}  // namespace brawl
