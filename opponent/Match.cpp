/*
 * Plays bouts between two players through the rules model. One generator, seeded once per match,
 * feeds the rolls of every bout in turn. Each winner is tallied from the first player's side and
 * by who moved first.
 */
#include "opponent/Match.h"

#include "battle/Bout.h"
#include "battle/ClockRandomSource.h"
#include "opponent/MoveModel.h"

#include <array>
#include <cmath>
#include <random>

namespace brawl {
namespace {

// Which player won one bout: 0 or 1, or -1 for a draw. `players[0]` moves first.
int PlayOne(const std::array<Player*, 2>& players, std::int16_t points, std::mt19937& engine)
{
    FightState state{{points, 0, 0, 0}, {points, 0, 0, 0}};
    for (int move = 0; move < Match::MoveLimit; ++move) {
        const int mover = move % 2;
        const int chosen = players[static_cast<std::size_t>(mover)]->Choose(state);
        // The generator is drawn only for a hit, so the rolls later in a match depend on the moves
        // chosen.
        const int roll = MoveModel::Rolls(chosen)
                             ? static_cast<int>(std::floor(
                                   Bout::RollSpan * ClockRandomSource::UnitFromWord(
                                                        static_cast<std::uint32_t>(engine()))))
                             : 0;
        state = MoveModel::After(state, chosen, roll);
        // After swaps the sides, so the mover here is the fighter just hit, and the index `mover`
        // belongs to the one who hit it.
        if (state.mover.points <= 0)
            return mover;
    }
    return -1;
}

}  // namespace

Match::Result Match::Play(Player& first, Player& second, int bouts, std::int16_t points,
                          std::uint32_t seed)
{
    std::mt19937 engine(seed);
    Result result;
    for (int bout = 0; bout < bouts; ++bout) {
        // Index 0 moves first: `first` in even bouts, `second` in odd ones.
        const bool firstLeads = bout % 2 == 0;
        const std::array<Player*, 2> order = firstLeads ? std::array<Player*, 2>{&first, &second}
                                                        : std::array<Player*, 2>{&second, &first};
        const int winner = PlayOne(order, points, engine);
        result.led += firstLeads ? 1 : 0;
        if (winner < 0)
            ++result.draws;
        else if ((winner == 0) == firstLeads) {
            ++result.wins;
            result.winsLeading += firstLeads ? 1 : 0;
        } else
            ++result.losses;
    }
    return result;
}

}  // namespace brawl
