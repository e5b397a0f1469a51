/*
 * Works the four moves on a FightState with no randomness of its own. A damage table is built once
 * at startup, and Damage looks each hit up from the mover's weakened and tired counters and the
 * waiting fighter's guard. After then lowers the waiting fighter's points, updates the counters
 * for the move, and returns the state with the sides swapped.
 */
#include "opponent/MoveModel.h"

#include "battle/Bout.h"
#include "data/Rounding.h"

#include <algorithm>
#include <array>
#include <limits>

namespace brawl {
namespace {

// Every hit's damage, worked out once: by heavy or plain, the mover weakened or not, the
// waiting fighter guarded or not, and the roll. The plain hit guards before it halves, the
// heavy hit halves first; each step rounds a half to even.
struct DamageTable {
    std::array<std::array<std::array<std::array<std::int16_t, MoveModel::RollCount>, 2>, 2>, 2>
        damage{};

    DamageTable()
    {
        for (int heavy = 0; heavy < 2; ++heavy)
            for (int weakened = 0; weakened < 2; ++weakened)
                for (int guarded = 0; guarded < 2; ++guarded)
                    for (int roll = 0; roll < MoveModel::RollCount; ++roll)
                        damage[heavy][weakened][guarded][roll] =
                            Worked(heavy == 1, weakened == 1, guarded == 1, roll);
    }

    static std::int16_t Worked(bool heavy, bool weakened, bool guarded, int roll)
    {
        // A roll r adds r to the lowest damage, so the rolls give RollCount consecutive values
        // before any guard or halving.
        std::int16_t damage =
            static_cast<std::int16_t>((heavy ? Bout::HeavyHitLowest : Bout::PlainHitLowest) + roll);
        const auto guard = [&] {
            if (guarded)
                damage = RoundHalfToEven(damage * Bout::GuardFactor);
        };
        const auto halve = [&] {
            if (weakened)
                damage = RoundHalfToEven(damage / 2.0);
        };
        // Each step rounds on its own, so the two hits keep their own order of steps.
        if (heavy) {
            halve();
            guard();
        } else {
            guard();
            halve();
        }
        return damage;
    }
};

const DamageTable Table;

std::int16_t CountedDown(std::int16_t counter)
{
    // Counters stop at 0: 3 becomes 2, and 0 stays 0.
    return static_cast<std::int16_t>(std::max(counter - 1, 0));
}

std::int16_t Lowered(std::int16_t points, std::int16_t damage)
{
    // Damage past the points leaves them negative, e.g. 5 less 30 is -25; only the int16_t floor
    // is clamped.
    return static_cast<std::int16_t>(
        std::max<int>(points - damage, std::numeric_limits<std::int16_t>::min()));
}

}  // namespace

bool MoveModel::Rolls(int move)
{
    return move == 1 || move == 3;
}

std::int16_t MoveModel::Damage(const FightState& state, int move, int roll)
{
    // A heavy hit made while tired does nothing, whatever the roll.
    if (!Rolls(move) || (move == 3 && state.mover.tired > 0))
        return 0;
    return Table.damage[move == 3 ? 1 : 0][state.mover.weakened > 0 ? 1 : 0]
                       [state.waiting.guarded > 0 ? 1 : 0][static_cast<std::size_t>(roll)];
}

FightState MoveModel::After(const FightState& state, int move, int roll)
{
    FighterState mover = state.mover;
    FighterState waiting = state.waiting;
    waiting.points = Lowered(waiting.points, Damage(state, move, roll));
    switch (move) {
    case 1:
        mover.weakened = CountedDown(mover.weakened);
        mover.tired = CountedDown(mover.tired);
        break;
    case 2:
        // Weakening a fighter who is already weakened does not renew the count.
        if (waiting.weakened == 0)
            waiting.weakened = Bout::WeakenTurns;
        mover.tired = CountedDown(mover.tired);
        break;
    case 3:
        mover.weakened = CountedDown(mover.weakened);
        // The heavy hit resets tiredness to the full cool-down even when being tired made it do
        // nothing.
        mover.tired = Bout::CoolDownMoves;
        break;
    default:
        if (mover.guarded == 0)
            mover.guarded = Bout::GuardTurns;
        mover.tired = CountedDown(mover.tired);
        break;
    }
    // The waiting fighter's guard counts down only after this move's damage has used it.
    waiting.guarded = CountedDown(waiting.guarded);
    return {waiting, mover};
}

}  // namespace brawl
