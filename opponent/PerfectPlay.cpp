#include "opponent/PerfectPlay.h"

#include "opponent/MoveModel.h"
#include "opponent/PairsBySum.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>
#include <utility>

namespace brawl {
namespace {

constexpr int Counters = FightState::CounterCodes;
constexpr std::int16_t Untouchable = 999;

// Converged when no value moves by more than this in one sweep: well above the rounding of the
// stored floats, which can flip a last bit back and forth between sweeps.
constexpr double Settled = 1e-6;
constexpr int MostSweeps = 10000;

}  // namespace

PerfectPlay::PerfectPlay(std::int16_t points)
    : PerfectPlay(points, std::vector<float>(ValueCount(points)))
{
    Solve();
}

PerfectPlay::PerfectPlay(std::int16_t points, std::vector<float> values)
    : points_(points),
      moves_(static_cast<std::size_t>(Counters)),
      values_(std::move(values))
{
    // What each move does to the counters and which damage it does by roll: the same at any
    // hit points, so worked out once.
    for (int counters = 0; counters < Counters; ++counters) {
        const FightState state = FightState::WithCounters(counters, Untouchable, Untouchable);
        for (int move = 1; move <= 4; ++move) {
            Effect& effect = moves_[static_cast<std::size_t>(counters)][move - 1];
            effect.next = MoveModel::After(state, move, 0).CountersCode();
            for (int roll = 0; roll < MoveModel::RollCount; ++roll)
                effect.damage[static_cast<std::size_t>(roll)] =
                    MoveModel::Damage(state, move, roll);
            effect.hits = effect.damage.back() > 0;
        }
    }
}

std::size_t PerfectPlay::ValueCount(std::int16_t points)
{
    return static_cast<std::size_t>(Counters) * static_cast<std::size_t>(points) *
           static_cast<std::size_t>(points);
}

// Hits only lower the hit points and the other moves keep them: the pairs of points are solved
// by their sum, and the result does not depend on how many cores share them.
void PerfectPlay::Solve()
{
    SolvePairsBySum(points_, std::max(1, static_cast<int>(std::thread::hardware_concurrency())),
                    [this](std::int16_t low, std::int16_t high) { SolvePair(low, high); });
}

// The moves that change no points keep the pair and swap the mover: those fights are solved
// together, by sweeping them until their values settle, in a copy of their own that stays in
// the cache.
void PerfectPlay::SolvePair(std::int16_t low, std::int16_t high)
{
    const std::array<std::int16_t, 2> sides{low, high};
    const int orders = low == high ? 1 : 2;
    std::vector<float> hits(static_cast<std::size_t>(orders * Counters));
    std::vector<float> values(hits.size(), 0.5f);
    for (int order = 0; order < orders; ++order) {
        const std::int16_t mover = sides[static_cast<std::size_t>(order)];
        const std::int16_t waiting = sides[static_cast<std::size_t>(1 - order)];
        for (int counters = 0; counters < Counters; ++counters) {
            double best = 0;
            for (const int move : {1, 3}) {
                if (moves_[static_cast<std::size_t>(counters)][move - 1].hits)
                    best = std::max(best, Hit(mover, waiting, counters, move));
            }
            hits[static_cast<std::size_t>(order * Counters + counters)] = static_cast<float>(best);
        }
    }
    for (int sweep = 0; sweep < MostSweeps; ++sweep) {
        double moved = 0;
        for (int order = 0; order < orders; ++order) {
            // The other side moves next: the other order of the pair.
            const std::size_t next = static_cast<std::size_t>(orders - 1 - order) * Counters;
            for (int counters = 0; counters < Counters; ++counters) {
                const auto at = static_cast<std::size_t>(order * Counters + counters);
                float best = hits[at];
                for (const Effect& effect : moves_[static_cast<std::size_t>(counters)]) {
                    if (!effect.hits)
                        best = std::max(best,
                                        1 - values[next + static_cast<std::size_t>(effect.next)]);
                }
                moved = std::max(moved, static_cast<double>(std::abs(best - values[at])));
                values[at] = best;
            }
        }
        if (moved < Settled)
            break;
    }
    for (int order = 0; order < orders; ++order) {
        const std::int16_t mover = sides[static_cast<std::size_t>(order)];
        const std::int16_t waiting = sides[static_cast<std::size_t>(1 - order)];
        for (int counters = 0; counters < Counters; ++counters)
            values_[Index(mover, waiting, counters)] =
                values[static_cast<std::size_t>(order * Counters + counters)];
    }
}

int PerfectPlay::Choose(const FightState& state)
{
    int best = 1;
    double bestWorth = Worth(state, best);
    for (int move = 2; move <= 4; ++move) {
        if (const double worth = Worth(state, move); worth > bestWorth) {
            best = move;
            bestWorth = worth;
        }
    }
    return best;
}

double PerfectPlay::Value(const FightState& state) const
{
    return values_[Index(state.mover.points, state.waiting.points, state.CountersCode())];
}

double PerfectPlay::Worth(const FightState& state, int move) const
{
    const int counters = state.CountersCode();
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
