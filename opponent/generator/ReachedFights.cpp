/*
 * Finds every counters code a fight can reach with a depth-first search from code 0, and numbers
 * those codes densely in code order. For each reached code and each of the four moves, it
 * precomputes the next counters and the damage of every roll. Both fighters get Untouchable points
 * during this work, so hit points play no part in it. At() lays values out by counters, waiting
 * points and mover points, so that Hit() can read the next mover's chances directly.
 */
#include "opponent/generator/ReachedFights.h"

#include "opponent/FightState.h"

namespace brawl {
namespace {

// Points that no hit brings down, for working out what a move does to the counters.
constexpr std::int16_t Untouchable = 999;

}  // namespace

std::vector<int> ReachedFights::ReachedCodes()
{
    // Sized to every possible code so a code indexes it directly; it marks codes already queued so
    // each is expanded once.
    std::vector<bool> reached(FightState::CounterCodes);
    // The open list is used as a stack, so the search is depth-first.
    std::vector<int> open{FightState::WithCounters(0, Untouchable, Untouchable).CountersCode()};
    reached[static_cast<std::size_t>(open.front())] = true;
    while (!open.empty()) {
        const FightState state = FightState::WithCounters(open.back(), Untouchable, Untouchable);
        open.pop_back();
        for (int move = 1; move <= 4; ++move) {
            const int next = MoveModel::After(state, move, 0).CountersCode();
            if (!reached[static_cast<std::size_t>(next)]) {
                reached[static_cast<std::size_t>(next)] = true;
                open.push_back(next);
            }
        }
    }
    // Collecting by scanning all codes in order, rather than in discovery order, makes the
    // numbering lowest code first.
    std::vector<int> codes;
    for (int code = 0; code < FightState::CounterCodes; ++code) {
        if (reached[static_cast<std::size_t>(code)])
            codes.push_back(code);
    }
    return codes;
}

ReachedFights::ReachedFights(std::int16_t points)
    : points_(points),
      codes_(ReachedCodes()),
      counters_(FightState::CounterCodes),
      effects_(codes_.size())
{
    // Maps a code back to its index; entries for unreached codes stay 0, so CountersOf means
    // something only for reached codes.
    for (std::size_t i = 0; i < codes_.size(); ++i)
        counters_[static_cast<std::size_t>(codes_[i])] = i;
    for (std::size_t i = 0; i < codes_.size(); ++i) {
        const FightState state = FightState::WithCounters(codes_[i], Untouchable, Untouchable);
        for (int move = 1; move <= 4; ++move) {
            Effect& effect = effects_[i][static_cast<std::size_t>(move - 1)];
            // Stored as an index rather than a code, so At() and Hit() can use it directly.
            effect.next = CountersOf(MoveModel::After(state, move, 0).CountersCode());
            for (int roll = 0; roll < MoveModel::RollCount; ++roll)
                effect.damage[static_cast<std::size_t>(roll)] =
                    MoveModel::Damage(state, move, roll);
            // A move counts as hitting when its last roll deals damage; the other rolls are not
            // looked at.
            effect.hits = effect.damage.back() > 0;
        }
    }
}

std::size_t ReachedFights::CountersOf(int code) const
{
    return counters_[static_cast<std::size_t>(code)];
}

const ReachedFights::Effect& ReachedFights::EffectOf(std::size_t counters, int move) const
{
    return effects_[counters][static_cast<std::size_t>(move - 1)];
}

std::size_t ReachedFights::Size() const
{
    const auto row = static_cast<std::size_t>(points_);
    return Count() * row * row;
}

std::size_t ReachedFights::At(std::size_t counters, int mover, int waiting) const
{
    const auto row = static_cast<std::size_t>(points_);
    // The mover's points vary fastest. Example with points 3, counters 2, waiting 1, mover 3:
    // (2*3+0)*3+2 = 20.
    return (counters * row + static_cast<std::size_t>(waiting - 1)) * row +
           static_cast<std::size_t>(mover - 1);
}

double ReachedFights::Hit(const Effect& effect, std::int16_t mover, std::int16_t waiting,
                          const std::vector<float>& next) const
{
    double sum = 0;
    for (const std::int16_t damage : effect.damage) {
        const int left = waiting - damage;
        // If the waiting fighter survives, the roles swap: they move next at `left` against the
        // old mover's unchanged points, so the mover's chance is one less theirs. Example: waiting
        // 5, damage 2 gives left 3, read at At(next, 3, mover).
        sum += left <= 0 ? 1.0 : 1.0 - next[At(effect.next, left, mover)];
    }
    // Every roll is weighted equally.
    return sum / MoveModel::RollCount;
}

}  // namespace brawl
