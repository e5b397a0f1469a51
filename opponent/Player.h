#pragma once

#include "opponent/FightState.h"

namespace brawl {

// One side of a fight that chooses its own moves.
class Player {
public:
    virtual ~Player() = default;
    // The move (1 to 4) to make in `state`, where this player is the mover.
    virtual int Choose(const FightState& state) = 0;
};

}  // namespace brawl
