/*
 * Turns a Bout into the mover's and waiting fighter's view, and packs the six counters into one
 * mixed-radix number, and back, for use apart from hit points.
 */
#include "opponent/FightState.h"

#include <algorithm>

namespace brawl {
namespace {

// A counter below 1 is not in effect however far below: the fight counts some down past 0.
std::int16_t Held(std::int16_t counter)
{
    return std::max<std::int16_t>(counter, 0);
}

// Each counter runs from 0 to its most, so it takes that most plus one values.
constexpr int Weakened = Bout::WeakenTurns + 1;
constexpr int Guarded = Bout::GuardTurns + 1;
constexpr int Tired = Bout::CoolDownMoves + 1;
constexpr int PerFighter = Weakened * Guarded * Tired;

// Weakened is the most significant digit and tired the least: weakened 1, guarded 0, tired 1 gives
// Guarded * Tired + 1.
int CodeOf(const FighterState& fighter)
{
    return (fighter.weakened * Guarded + fighter.guarded) * Tired + fighter.tired;
}

// The inverse of CodeOf, with the hit points supplied separately.
FighterState WithCode(int code, std::int16_t points)
{
    return {points, static_cast<std::int16_t>(code / Tired / Guarded),
            static_cast<std::int16_t>(code / Tired % Guarded),
            static_cast<std::int16_t>(code % Tired)};
}

FighterState Fighter(std::int16_t points, std::int16_t attackDown, std::int16_t defenseUp,
                     std::int16_t tired)
{
    // Only the counters are clamped at 0; the points pass through unchanged.
    return {points, Held(attackDown), Held(defenseUp), Held(tired)};
}

}  // namespace

FightState FightState::Of(const Bout& bout, std::int16_t player)
{
    const FighterState one =
        Fighter(bout.Points01, bout.AttackDown01, bout.DefenseUp01, bout.Tired01);
    const FighterState two =
        Fighter(bout.Points02, bout.AttackDown02, bout.DefenseUp02, bout.Tired02);
    // Player 1 gets fighter one as the mover; any other value gives fighter two's view.
    return player == 1 ? FightState{one, two} : FightState{two, one};
}

FightState FightState::WithCounters(int code, std::int16_t moverPoints, std::int16_t waitingPoints)
{
    // The mover's counters are the high part of the code and the waiting fighter's the low part,
    // as in CountersCode.
    return {WithCode(code / PerFighter, moverPoints), WithCode(code % PerFighter, waitingPoints)};
}

int FightState::CountersCode() const
{
    return CodeOf(mover) * PerFighter + CodeOf(waiting);
}

}  // namespace brawl
