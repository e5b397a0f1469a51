#include "opponent/Lookahead.h"

#include "opponent/MoveModel.h"

#include <algorithm>
#include <cmath>

namespace brawl {
namespace {

// The race's weights, in hit points a side is worth more (or less) by.
constexpr double PerWeakenedHit = 40;  // each of one's own hits still halved
constexpr double PerGuardedMove = 20;  // each of the other's moves still softened
constexpr double PerTiredMove = 30;    // each own move before the heavy hit lands again
constexpr double Tempo = 45;           // the mover's move in hand
constexpr double Spread = 0.35;        // how sure the race is, per sqrt of hit points left

double Standing(const FighterState& fighter)
{
    return fighter.points - PerWeakenedHit * fighter.weakened + PerGuardedMove * fighter.guarded -
           PerTiredMove * fighter.tired;
}

constexpr std::size_t SeenSize = 1 << 16;

std::uint64_t Packed(const FighterState& fighter)
{
    return static_cast<std::uint64_t>(fighter.points & 0x3FF) << 7 |
           static_cast<std::uint64_t>(fighter.weakened & 3) << 5 |
           static_cast<std::uint64_t>(fighter.guarded & 7) << 2 |
           static_cast<std::uint64_t>(fighter.tired & 3);
}

// Never 0, so that an empty entry cannot match.
std::uint64_t KeyOf(const FightState& state, int depth)
{
    return (Packed(state.mover) << 17 | Packed(state.waiting)) << 6 |
           static_cast<std::uint64_t>(depth + 1);
}

}  // namespace

Lookahead::Lookahead(Settings settings)
    : settings_(settings),
      seen_(SeenSize)
{}

int Lookahead::Choose(const FightState& state)
{
    std::ranges::fill(seen_, Entry{});
    int best = 1;
    double bestWorth = -1;
    for (int move = 1; move <= 4; ++move) {
        const double worth = Worth(state, move, settings_.depth, settings_.rollsFirst);
        if (worth > bestWorth + 1e-12) {
            best = move;
            bestWorth = worth;
        }
    }
    return best;
}

double Lookahead::Judged(const FightState& state)
{
    const double lead = Standing(state.mover) - Standing(state.waiting) + Tempo;
    const double left = std::max(state.mover.points + state.waiting.points, 1);
    return 1 / (1 + std::exp(-lead / (Spread * std::sqrt(left) * 10)));
}

double Lookahead::Value(const FightState& state, int depth)
{
    if (depth == 0)
        return Judged(state);
    const std::uint64_t key = KeyOf(state, depth);
    Entry& entry = seen_[(key * 0x9E3779B97F4A7C15ull) >> 48];
    if (entry.key == key)
        return entry.value;
    double best = 0;
    for (int move = 1; move <= 4; ++move)
        best = std::max(best, Worth(state, move, depth, settings_.rollsDeeper));
    entry = {key, best};
    return best;
}

// The chance that the mover wins by making `move` now and then playing on `depth` - 1 moves.
double Lookahead::Worth(const FightState& state, int move, int depth, int rolls)
{
    if (MoveModel::Damage(state, move, MoveModel::RollCount - 1) == 0)
        return 1 - Value(MoveModel::After(state, move, 0), depth - 1);
    // Damage grows with the roll: the rolls below `felling` leave the other standing, the rest
    // knock it out. Those are counted exactly; a few rolls spread over the first stand for all.
    int felling = 0;
    while (felling < MoveModel::RollCount &&
           MoveModel::Damage(state, move, felling) < state.waiting.points)
        ++felling;
    double standing = 0;
    if (felling > 0) {
        const int tried = std::min(rolls, felling);
        for (int i = 0; i < tried; ++i) {
            const int roll = (2 * i + 1) * felling / (2 * tried);
            standing += 1 - Value(MoveModel::After(state, move, roll), depth - 1);
        }
        standing = standing / tried * felling;
    }
    return (standing + (MoveModel::RollCount - felling)) / MoveModel::RollCount;
}

}  // namespace brawl
