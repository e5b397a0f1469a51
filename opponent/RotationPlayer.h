#pragma once

#include "opponent/Player.h"

namespace brawl {

// A reference player that plays by a fixed rule: the heavy hit whenever it would land, else
// weaken the other when not weakened, else raise its guard when down, else the plain hit.
class RotationPlayer final : public Player {
public:
    int Choose(const FightState& state) override;
};

}  // namespace brawl
