#pragma once

#include "opponent/Player.h"

#include <cstdint>

namespace brawl {

// Bouts between two players, played through the model of the rules without a window: the
// rolls come from a generator of the match's own, drawn as the fight draws them.
class Match {
public:
    // A bout that reaches this many moves is a draw: the fight clock's five minutes at the
    // fastest pace, a move a second.
    static constexpr int MoveLimit = 300;

    struct Result {
        int wins = 0;         // the first player's
        int led = 0;          // the bouts in which the first player moved first
        int winsLeading = 0;  // the first player's wins in those
        int draws = 0;
        int losses = 0;
    };

    // Plays `bouts` bouts, both fighters starting at `points` hit points (1 to 999). The
    // first player makes the first move of the even bouts, the second of the odd ones, so
    // that the first mover's advantage cancels. The same seed plays the same bouts.
    static Result Play(Player& first, Player& second, int bouts, std::int16_t points,
                       std::uint32_t seed);
};

}  // namespace brawl
