#include "opponent/Lookahead.h"

#include "opponent/MoveModel.h"
#include "opponent/RotationPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brawl {
namespace {

// Where the lookahead stops, the fight is played out on average: both sides by the fixed
// rotation, every hit doing its middle roll, until both fighters have been knocked out. The
// side knocked out later leads by the moves between the two knock-outs, a fraction of a move
// counted by the points the finishing hit had to spare; the lead gives the chance.
constexpr int MiddleRoll = MoveModel::RollCount / 2;
constexpr int PlayedOutMoves = 120;
constexpr double MovesPerOdds = 1.5;  // a lead of this many moves makes the odds e to 1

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
    : settings_(settings)
{}

int Lookahead::Choose(const FightState& state)
{
    seen_.assign(SeenSize, Entry{});
    const int depth = state.mover.points + state.waiting.points <= settings_.endPoints
                          ? settings_.endDepth
                          : settings_.depth;
    int best = 1;
    double bestWorth = -1;
    for (int move = 1; move <= 4; ++move) {
        const double worth = Worth(state, move, depth, settings_.rollsFirst);
        if (worth > bestWorth + 1e-12) {
            best = move;
            bestWorth = worth;
        }
    }
    return best;
}

double Lookahead::Judged(const FightState& state)
{
    // When each side went down, in moves from now, with its fraction.
    std::array<double, 2> down{PlayedOutMoves, PlayedOutMoves};
    RotationPlayer rotation;
    FightState fight = state;
    for (int move = 0; move < PlayedOutMoves && std::ranges::count(down, PlayedOutMoves) > 0;
         ++move) {
        const std::int16_t before = fight.waiting.points;
        fight = MoveModel::After(fight, rotation.Choose(fight), MiddleRoll);
        // The fighter hit is the mover now; side 0 is the mover of `state`.
        const std::size_t hit = move % 2 == 0 ? 1 : 0;
        if (before > 0 && fight.mover.points <= 0 && down[hit] == PlayedOutMoves)
            down[hit] = move + static_cast<double>(before) / (before - fight.mover.points);
    }
    return 1 / (1 + std::exp(-(down[0] - down[1]) / MovesPerOdds));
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
