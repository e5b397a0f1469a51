#include "opponent/Computer.h"

#include "opponent/HardMoves.h"

#include <array>

namespace brawl {
namespace {

// How each level plays: whether it reads the table of moves, how far it looks ahead where it
// does not, and how often it slips and makes a move at random instead, as a beginner would.
struct Style {
    Lookahead::Settings lookahead;
    double slips;
    bool table;
};

// clang-format off
constexpr std::array<Style, 3> Styles{{
    {{.depth = 1}, 0.4, false},   // easy
    {{.depth = 1}, 0.07, false},  // normal
    {{.depth = 3, .endPoints = 400, .endDepth = 5}, 0.0, true},  // hard
}};
// clang-format on

const Style& StyleOf(Level level)
{
    return Styles[static_cast<std::size_t>(level)];
}

}  // namespace

Computer::Computer(Level level, std::uint32_t seed)
    : slips_(StyleOf(level).slips),
      lookahead_(StyleOf(level).lookahead),
      engine_(seed)
{
    if (StyleOf(level).table)
        table_.emplace(HardMoves());
}

int Computer::Choose(const FightState& state)
{
    if (slips_ > 0 && std::bernoulli_distribution(slips_)(engine_))
        return std::uniform_int_distribution<int>(1, 4)(engine_);
    if (table_) {
        if (const std::optional<int> move = table_->Move(state))
            return *move;
    }
    return lookahead_.Choose(state);
}

std::int16_t Computer::ChooseFighter(std::int16_t rowCount)
{
    return static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, rowCount - 1)(engine_));
}

}  // namespace brawl
