#include "opponent/PerfectPlay.h"

#include "battle/Bout.h"
#include "opponent/MoveModel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brawl {
namespace {

// The counters of both fighters, each within what the moves can set.
constexpr int Weakened = Bout::WeakenTurns + 1;
constexpr int Guarded = Bout::GuardTurns + 1;
constexpr int Tired = Bout::CoolDownMoves + 1;
constexpr int PerFighter = Weakened * Guarded * Tired;
constexpr int Counters = PerFighter * PerFighter;
constexpr std::int16_t Untouchable = 999;

int CountersOf(const FighterState& fighter)
{
    return (fighter.weakened * Guarded + fighter.guarded) * Tired + fighter.tired;
}

int CountersOf(const FightState& state)
{
    return CountersOf(state.mover) * PerFighter + CountersOf(state.waiting);
}

FighterState WithCounters(int counters)
{
    return {Untouchable, static_cast<std::int16_t>(counters / Tired / Guarded),
            static_cast<std::int16_t>(counters / Tired % Guarded),
            static_cast<std::int16_t>(counters % Tired)};
}

// Converged when no value moves by more than this in one sweep: well above the rounding of the
// stored floats, which can flip a last bit back and forth between sweeps.
constexpr double Settled = 1e-6;
constexpr int MostSweeps = 10000;

}  // namespace

PerfectPlay::PerfectPlay(std::int16_t points)
    : points_(points),
      moves_(static_cast<std::size_t>(Counters)),
      values_(static_cast<std::size_t>(Counters) * static_cast<std::size_t>(points) *
              static_cast<std::size_t>(points))
{
    // What each move does to the counters and which damage it does by roll: the same at any
    // hit points, so worked out once.
    for (int counters = 0; counters < Counters; ++counters) {
        const FightState state{WithCounters(counters / PerFighter),
                               WithCounters(counters % PerFighter)};
        for (int move = 1; move <= 4; ++move) {
            Effect& effect = moves_[static_cast<std::size_t>(counters)][move - 1];
            effect.next = CountersOf(MoveModel::After(state, move, 0));
            for (int roll = 0; roll < MoveModel::RollCount; ++roll)
                effect.damage[static_cast<std::size_t>(roll)] =
                    MoveModel::Damage(state, move, roll);
            effect.hits = effect.damage.back() > 0;
        }
    }
    // Hits only lower the hit points, so the fights are solved by the sum of both sides'
    // points, lowest first: a hit leads to a lower sum, solved already. The other moves keep
    // both fighters' points and swap the mover; those fights are solved together, by sweeping
    // them until their values settle.
    std::vector<float> hits(2 * Counters);
    for (int sum = 2; sum <= 2 * points; ++sum) {
        for (int low = std::max(1, sum - points); 2 * low <= sum; ++low) {
            const std::array<std::int16_t, 2> sides{static_cast<std::int16_t>(low),
                                                    static_cast<std::int16_t>(sum - low)};
            const int pairs = sides[0] == sides[1] ? 1 : 2;
            for (int pair = 0; pair < pairs; ++pair) {
                const std::int16_t mover = sides[static_cast<std::size_t>(pair)];
                const std::int16_t waiting = sides[static_cast<std::size_t>(1 - pair)];
                for (int counters = 0; counters < Counters; ++counters) {
                    double best = 0;
                    for (const int move : {1, 3}) {
                        if (moves_[static_cast<std::size_t>(counters)][move - 1].hits)
                            best = std::max(best, Hit(mover, waiting, counters, move));
                    }
                    hits[static_cast<std::size_t>(pair * Counters + counters)] =
                        static_cast<float>(best);
                    values_[Index(mover, waiting, counters)] = 0.5f;
                }
            }
            for (int sweep = 0; sweep < MostSweeps; ++sweep) {
                double moved = 0;
                for (int pair = 0; pair < pairs; ++pair) {
                    const std::int16_t mover = sides[static_cast<std::size_t>(pair)];
                    const std::int16_t waiting = sides[static_cast<std::size_t>(1 - pair)];
                    for (int counters = 0; counters < Counters; ++counters) {
                        float best = hits[static_cast<std::size_t>(pair * Counters + counters)];
                        for (const Effect& effect : moves_[static_cast<std::size_t>(counters)]) {
                            if (!effect.hits)
                                best =
                                    std::max(best, 1 - values_[Index(waiting, mover, effect.next)]);
                        }
                        float& value = values_[Index(mover, waiting, counters)];
                        moved = std::max(moved, static_cast<double>(std::abs(best - value)));
                        value = best;
                    }
                }
                if (moved < Settled)
                    break;
            }
        }
    }
}

int PerfectPlay::Choose(const FightState& state)
{
    int best = 1;
    for (int move = 2; move <= 4; ++move) {
        if (Worth(state, move) > Worth(state, best))
            best = move;
    }
    return best;
}

double PerfectPlay::Value(const FightState& state) const
{
    return values_[Index(state.mover.points, state.waiting.points, CountersOf(state))];
}

double PerfectPlay::Worth(const FightState& state, int move) const
{
    const int counters = CountersOf(state);
    const Effect& effect = moves_[static_cast<std::size_t>(counters)][move - 1];
    if (effect.hits)
        return Hit(state.mover.points, state.waiting.points, counters, move);
    return 1 - values_[Index(state.waiting.points, state.mover.points, effect.next)];
}

// Laid out so that the fights a hit leads to, which differ only in the points of the fighter
// hit (the next mover), lie side by side.
std::size_t PerfectPlay::Index(std::int16_t mover, std::int16_t waiting, int counters) const
{
    const auto points = static_cast<std::size_t>(points_);
    return (static_cast<std::size_t>(counters) * points + static_cast<std::size_t>(waiting - 1)) *
               points +
           static_cast<std::size_t>(mover - 1);
}

double PerfectPlay::Hit(std::int16_t mover, std::int16_t waiting, int counters, int move) const
{
    const Effect& effect = moves_[static_cast<std::size_t>(counters)][move - 1];
    // After the hit the fighter hit moves, with what the roll left it.
    const std::size_t next = Index(1, mover, effect.next);
    double sum = 0;
    for (const std::int16_t damage : effect.damage) {
        const int left = waiting - damage;
        sum += left <= 0 ? 1.0 : 1.0 - values_[next + static_cast<std::size_t>(left - 1)];
    }
    return sum / MoveModel::RollCount;
}

}  // namespace brawl
