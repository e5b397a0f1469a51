/*
 * Builds the bytes that MoveTable reads, from a solved fight. Chosen goes through the pairs of hit
 * points by sum. It keeps the moves within a tolerance of perfect play and values them against the
 * rotation player, sweeping the moves that keep the points. It then picks one near the best
 * against the rotation, preferring a neighbour's move. Encoded turns one code's grid into run
 * tokens. Table joins a header, an offset for each counters code and the encoded grids, storing
 * identical grids once.
 */
#include "opponent/generator/MoveTableMaker.h"

#include "opponent/generator/ReachedFights.h"
#include "opponent/MoveModel.h"
#include "opponent/MoveTable.h"
#include "opponent/PairsBySum.h"
#include "opponent/RotationPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace brawl {
namespace {

// Writes little-endian: 300 in two bytes gives 0x2C, 0x01, as MoveTable::Number reads it.
void PutNumber(std::vector<std::uint8_t>& bytes, std::uint32_t number, int size)
{
    for (int i = 0; i < size; ++i, number >>= 8)
        bytes.push_back(static_cast<std::uint8_t>(number & 0xFF));
}

void PutToken(std::vector<std::uint8_t>& bytes, int kind, std::size_t length)
{
    // `length` must be at least 1, since the token stores it less one.
    std::size_t rest = length - 1;
    // E.g. kind 1 and length 40: rest 39 puts 7 in the high nibble, sets MoreLength, then adds a
    // byte 0x02.
    std::uint8_t first = static_cast<std::uint8_t>(kind | (rest & 0xF) << 4);
    rest >>= 4;
    if (rest != 0)
        first |= MoveTable::MoreLength;
    bytes.push_back(first);
    while (rest != 0) {
        std::uint8_t byte = rest & 0x7F;
        rest >>= 7;
        if (rest != 0)
            byte |= 0x80;
        bytes.push_back(byte);
    }
}

}  // namespace

std::vector<std::vector<std::uint8_t>> MoveTableMaker::Chosen(const PerfectPlay& perfect,
                                                              Tolerances tolerances, int threads)
{
    // Only the reached counters codes are solved, each with a grid of row * row moves.
    const ReachedFights fights(perfect.Points());
    const std::size_t count = fights.Count();
    const auto row = static_cast<std::size_t>(perfect.Points());
    // The rotation's move: its rule reads the counters alone.
    std::vector<int> rotationMoves(count);
    RotationPlayer rotation;
    // The rotation's rule reads only the counters, so its move is worked out once per code.
    for (std::size_t i = 0; i < count; ++i)
        rotationMoves[i] = rotation.Choose(FightState::WithCounters(fights.Codes()[i], 1, 1));

    // Against the rotation: the chance that the table's side wins, by who moves.
    std::vector<float> ours(fights.Size());
    // Each pair writes its own cells of these at its end, and pairs of higher sums read them
    // through fights.Hit.
    std::vector<float> theirs(fights.Size());
    std::vector<std::vector<std::uint8_t>> moves(count, std::vector<std::uint8_t>(row * row));
    const auto solvePair = [&](std::int16_t low, std::int16_t high) {
        const std::array<std::int16_t, 2> sides{low, high};
        // With equal points both orders are the same fights, so only one is kept, and `orders - 1
        // - order` maps it to itself.
        const std::size_t orders = low == high ? 1 : 2;
        const auto local = [&](std::size_t order, std::size_t i) { return order * count + i; };
        // Our side: the moves allowed and the worth of each hit; the rotation's side: the
        // worth of its hit, if it hits.
        std::vector<std::uint8_t> allowed(orders * count);
        std::vector<std::array<double, 4>> hits(orders * count);
        std::vector<float> ourValues(orders * count, 0.5f);
        std::vector<float> theirValues(orders * count, 0.5f);
        for (std::size_t order = 0; order < orders; ++order) {
            const std::int16_t mover = sides[order];
            const std::int16_t waiting = sides[1 - order];
            for (std::size_t i = 0; i < count; ++i) {
                const FightState state =
                    FightState::WithCounters(fights.Codes()[i], mover, waiting);
                std::array<double, 4> worth{};
                for (int move = 1; move <= 4; ++move)
                    worth[static_cast<std::size_t>(move - 1)] = perfect.Worth(state, move);
                const double best = std::ranges::max(worth);
                for (int move = 1; move <= 4; ++move) {
                    const ReachedFights::Effect& effect = fights.EffectOf(i, move);
                    // The best move always passes. E.g. with best 0.62 and tolerance 0.01, every
                    // move worth 0.61 or more is allowed.
                    if (worth[static_cast<std::size_t>(move - 1)] < best - tolerances.best)
                        continue;
                    allowed[local(order, i)] |= static_cast<std::uint8_t>(1 << (move - 1));
                    // After our hit the rotation moves, so the hit's worth is taken over `theirs`.
                    if (effect.hits)
                        hits[local(order, i)][static_cast<std::size_t>(move - 1)] =
                            fights.Hit(effect, mover, waiting, theirs);
                }
                // The rotation's value as mover here is fixed now for a hit; for a move that keeps
                // the points it is swept below.
                const ReachedFights::Effect& theirMove = fights.EffectOf(i, rotationMoves[i]);
                if (theirMove.hits)
                    theirValues[local(order, i)] =
                        static_cast<float>(fights.Hit(theirMove, mover, waiting, ours));
            }
        }
        // The worth against the rotation of each of our moves allowed, -1 for the others.
        const auto worths = [&](std::size_t order, std::size_t i) {
            // Disallowed moves stay at -1, below any chance, so max and find never pick them.
            std::array<double, 4> worth{-1, -1, -1, -1};
            for (int move = 1; move <= 4; ++move) {
                if ((allowed[local(order, i)] >> (move - 1) & 1) == 0)
                    continue;
                const ReachedFights::Effect& effect = fights.EffectOf(i, move);
                // A move that keeps the points hands the rotation the other order, at the counters
                // it leads to.
                worth[static_cast<std::size_t>(move - 1)] =
                    effect.hits ? hits[local(order, i)][static_cast<std::size_t>(move - 1)]
                                : 1.0 - theirValues[local(orders - 1 - order, effect.next)];
            }
            return worth;
        };
        // The moves that change no points keep the pair and swap the mover: swept until the
        // values settle, our side at its best of the moves allowed.
        for (int sweep = 0; sweep < 10000; ++sweep) {
            double moved = 0;
            for (std::size_t order = 0; order < orders; ++order) {
                for (std::size_t i = 0; i < count; ++i) {
                    // Values are updated in place, so newer ones feed the rest of the same sweep.
                    const auto best = static_cast<float>(std::ranges::max(worths(order, i)));
                    float& our = ourValues[local(order, i)];
                    moved = std::max(moved, static_cast<double>(std::abs(best - our)));
                    our = best;
                    const ReachedFights::Effect& theirMove = fights.EffectOf(i, rotationMoves[i]);
                    if (!theirMove.hits) {
                        const float value =
                            1 - ourValues[local(orders - 1 - order, theirMove.next)];
                        float& their = theirValues[local(order, i)];
                        moved = std::max(moved, static_cast<double>(std::abs(value - their)));
                        their = value;
                    }
                }
            }
            if (moved < 1e-6)
                break;
        }
        for (std::size_t order = 0; order < orders; ++order) {
            const std::int16_t mover = sides[order];
            const std::int16_t waiting = sides[1 - order];
            for (std::size_t i = 0; i < count; ++i) {
                const std::array<double, 4> worth = worths(order, i);
                const double best = std::ranges::max(worth);
                const auto good = [&](int move) {
                    return worth[static_cast<std::size_t>(move - 1)] >= best - tolerances.rotation;
                };
                std::vector<std::uint8_t>& chosen = moves[i];
                // `cell - 1` gives the mover one point less and `cell - row` gives the waiting
                // fighter one less. Both lie at a lower sum, so their moves are already chosen.
                const std::size_t cell = fights.At(0, mover, waiting);
                // The default is the lowest-numbered of the moves worth the most.
                auto move =
                    static_cast<std::uint8_t>(std::ranges::find(worth, best) - worth.begin() + 1);
                // A neighbour's move within tolerances.rotation of the best is taken instead, the
                // left one first, so runs grow longer.
                if (mover > 1 && good(chosen[cell - 1]))
                    move = chosen[cell - 1];
                else if (waiting > 1 && good(chosen[cell - row]))
                    move = chosen[cell - row];
                chosen[cell] = move;
                // `ours` takes the worth of the chosen move, not of the best, since the chosen
                // move is what the rotation meets.
                ours[fights.At(i, mover, waiting)] = static_cast<float>(worth[move - 1u]);
                theirs[fights.At(i, mover, waiting)] = theirValues[local(order, i)];
            }
        }
    };
    SolvePairsBySum(perfect.Points(), threads, solvePair);
    return moves;
}

std::vector<std::uint8_t> MoveTableMaker::Encoded(std::span<const std::uint8_t> moves,
                                                  std::int16_t points)
{
    // At each cell the longer of the two runs that start there: a repeat of the cells a row
    // earlier, or one move.
    const auto row = static_cast<std::size_t>(points);
    std::vector<std::uint8_t> bytes;
    for (std::size_t cell = 0; cell < moves.size();) {
        std::size_t repeated = 0;
        // Copies need a row above, so the first row is only runs of one move.
        if (cell >= row) {
            while (cell + repeated < moves.size() &&
                   moves[cell + repeated] == moves[cell + repeated - row])
                ++repeated;
        }
        // `same` is at least 1, so no token has length 0 even when nothing repeats.
        std::size_t same = 1;
        while (cell + same < moves.size() && moves[cell + same] == moves[cell])
            ++same;
        // Ties go to the copy. E.g. with row 3 and moves 1 1 2 1 1 2 4, the tokens are two 1s, one
        // 2, a copy of three, then one 4.
        if (repeated >= same) {
            PutToken(bytes, MoveTable::CopyAbove, repeated);
            cell += repeated;
        } else {
            PutToken(bytes, moves[cell] - 1, same);
            cell += same;
        }
    }
    return bytes;
}

std::vector<std::uint8_t> MoveTableMaker::Table(const PerfectPlay& perfect, Tolerances tolerances,
                                                int threads)
{
    const std::vector<int> codes = ReachedFights::ReachedCodes();
    const std::vector<std::vector<std::uint8_t>> chosen = Chosen(perfect, tolerances, threads);
    std::vector<std::uint8_t> table(MoveTable::Tag.begin(), MoveTable::Tag.end());
    PutNumber(table, static_cast<std::uint32_t>(perfect.Points()), 2);
    // Tolerances are stored in millionths and rounded: 0.0025 becomes 2500.
    PutNumber(table, static_cast<std::uint32_t>(std::lround(tolerances.best * 1e6)), 4);
    PutNumber(table, static_cast<std::uint32_t>(std::lround(tolerances.rotation * 1e6)), 4);
    // Codes that no fight reaches keep Absent.
    std::vector<std::uint32_t> offsets(FightState::CounterCodes, MoveTable::Absent);
    std::vector<std::uint8_t> moves;
    std::map<std::vector<std::uint8_t>, std::uint32_t> written;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::vector<std::uint8_t> encoded = Encoded(chosen[i], perfect.Points());
        // Codes with byte-identical grids share one copy, and the later codes get the first one's
        // offset.
        const auto [at, fresh] =
            written.try_emplace(encoded, static_cast<std::uint32_t>(moves.size()));
        if (fresh)
            moves.insert(moves.end(), encoded.begin(), encoded.end());
        // Offsets count from the end of the header, and MoveTable adds HeaderSize to them.
        offsets[static_cast<std::size_t>(codes[i])] = at->second;
    }
    for (const std::uint32_t offset : offsets)
        PutNumber(table, offset, 4);
    table.insert(table.end(), moves.begin(), moves.end());
    return table;
}

}  // namespace brawl
