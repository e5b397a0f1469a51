#pragma once

#include "opponent/FightState.h"

#include <cstdint>

namespace brawl {

// The four moves worked out on a FightState exactly as the fight works them out, without a
// view or a random source, so that a player can look ahead: the same damage for the same roll,
// the same counters after.
class MoveModel {
public:
    // A hit's roll: 0 to RollCount - 1, added to its lowest damage.
    static constexpr int RollCount = 50;

    // Whether `move` (1 to 4) draws a roll: the plain hit (1) and the heavy hit (3).
    static bool Rolls(int move);
    // The damage `move` does in `state` with `roll`; 0 for moves 2 and 4 and for a heavy hit
    // made too tired.
    static std::int16_t Damage(const FightState& state, int move, int roll);
    // The fight after the mover makes `move` with `roll` (ignored unless the move rolls), seen
    // by the next mover: the sides swap. The fighter hit may be left at 0 or below, which is a
    // knock-out.
    static FightState After(const FightState& state, int move, int roll);
};

}  // namespace brawl
