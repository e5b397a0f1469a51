/*
 * Looks at the counters alone: heavy hit, weaken and guard are tested in that order before the
 * plain hit.
 */
#include "opponent/RotationPlayer.h"

namespace brawl {

int RotationPlayer::Choose(const FightState& state)
{
    if (state.mover.tired == 0)
        return 3;
    if (state.waiting.weakened == 0)
        return 2;
    if (state.mover.guarded == 0)
        return 4;
    return 1;
}

}  // namespace brawl
