#pragma once

#include "battle/Bout.h"

#include <cstdint>

namespace brawl {

// What a player sees of one fighter: hit points and the three counters of the moves, each
// counter as the number of moves it still holds (0 when not in effect, never below).
struct FighterState {
    std::int16_t points = 0;
    std::int16_t weakened = 0;  // own hits still halved (move 2 of the other)
    std::int16_t guarded = 0;   // the other's moves still softened by a quarter (own move 4)
    std::int16_t tired = 0;     // own moves before a heavy hit lands again (own move 3)

    bool operator==(const FighterState&) const = default;
};

// A fight as the player about to move sees it: its own fighter and the one waiting.
struct FightState {
    FighterState mover;
    FighterState waiting;

    // How many values CountersCode takes: each counter from 0 to the most the moves set.
    static constexpr int CounterCodes =
        ((Bout::WeakenTurns + 1) * (Bout::GuardTurns + 1) * (Bout::CoolDownMoves + 1)) *
        ((Bout::WeakenTurns + 1) * (Bout::GuardTurns + 1) * (Bout::CoolDownMoves + 1));

    // The fight in `bout` seen by `player` (1 or 2), whoever is on turn.
    static FightState Of(const Bout& bout, std::int16_t player);
    // The fight with both fighters' counters given by `code` (a CountersCode) and the hit
    // points given.
    static FightState WithCounters(int code, std::int16_t moverPoints, std::int16_t waitingPoints);

    // Both fighters' six counters as one number, 0 to CounterCodes - 1: the same counters give
    // the same number, whatever the hit points.
    int CountersCode() const;

    bool operator==(const FightState&) const = default;
};

}  // namespace brawl
