#include "opponent/generator/MoveTableMaker.h"

#include "opponent/MoveModel.h"
#include "opponent/MoveTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <thread>

namespace brawl {
namespace {

void PutNumber(std::vector<std::uint8_t>& bytes, std::uint32_t number, int size)
{
    for (int i = 0; i < size; ++i, number >>= 8)
        bytes.push_back(static_cast<std::uint8_t>(number & 0xFF));
}

void PutToken(std::vector<std::uint8_t>& bytes, int kind, std::size_t length)
{
    std::size_t rest = length - 1;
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

std::vector<int> MoveTableMaker::ReachedCounters()
{
    constexpr std::int16_t Untouchable = 999;
    std::vector<bool> reached(FightState::CounterCodes);
    std::vector<int> open{
        FightState{{Untouchable, 0, 0, 0}, {Untouchable, 0, 0, 0}}.CountersCode()};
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
    std::vector<int> codes;
    for (int code = 0; code < FightState::CounterCodes; ++code) {
        if (reached[static_cast<std::size_t>(code)])
            codes.push_back(code);
    }
    return codes;
}

std::vector<std::uint8_t> MoveTableMaker::Chosen(const PerfectPlay& perfect, int code,
                                                 double tolerance)
{
    const std::int16_t points = perfect.Points();
    const auto row = static_cast<std::size_t>(points);
    std::vector<std::uint8_t> moves(row * row);
    for (std::int16_t waiting = 1; waiting <= points; ++waiting) {
        for (std::int16_t mover = 1; mover <= points; ++mover) {
            const FightState state = FightState::WithCounters(code, mover, waiting);
            std::array<double, 4> worth{};
            for (int move = 1; move <= 4; ++move)
                worth[static_cast<std::size_t>(move - 1)] = perfect.Worth(state, move);
            const double best = std::ranges::max(worth);
            const auto allowed = [&](int move) {
                return worth[static_cast<std::size_t>(move - 1)] >= best - tolerance;
            };
            const std::size_t cell =
                static_cast<std::size_t>(waiting - 1) * row + static_cast<std::size_t>(mover - 1);
            std::uint8_t chosen =
                static_cast<std::uint8_t>(std::ranges::find(worth, best) - worth.begin() + 1);
            if (mover > 1 && allowed(moves[cell - 1]))
                chosen = moves[cell - 1];
            else if (waiting > 1 && allowed(moves[cell - row]))
                chosen = moves[cell - row];
            moves[cell] = chosen;
        }
    }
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
        if (cell >= row) {
            while (cell + repeated < moves.size() &&
                   moves[cell + repeated] == moves[cell + repeated - row])
                ++repeated;
        }
        std::size_t same = 1;
        while (cell + same < moves.size() && moves[cell + same] == moves[cell])
            ++same;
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

std::vector<std::uint8_t> MoveTableMaker::Table(const PerfectPlay& perfect, double tolerance,
                                                int threads)
{
    const std::vector<int> codes = ReachedCounters();
    std::vector<std::vector<std::uint8_t>> encoded(codes.size());
    std::vector<std::thread> workers;
    for (int share = 0; share < threads; ++share) {
        workers.emplace_back([&, share] {
            for (std::size_t i = static_cast<std::size_t>(share); i < codes.size();
                 i += static_cast<std::size_t>(threads))
                encoded[i] = Encoded(Chosen(perfect, codes[i], tolerance), perfect.Points());
        });
    }
    for (std::thread& worker : workers)
        worker.join();

    std::vector<std::uint8_t> table(MoveTable::Tag.begin(), MoveTable::Tag.end());
    PutNumber(table, static_cast<std::uint32_t>(perfect.Points()), 2);
    PutNumber(table, static_cast<std::uint32_t>(std::lround(tolerance * 1e6)), 4);
    std::vector<std::uint32_t> offsets(FightState::CounterCodes, MoveTable::Absent);
    std::vector<std::uint8_t> moves;
    std::map<std::vector<std::uint8_t>, std::uint32_t> written;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto [at, fresh] =
            written.try_emplace(encoded[i], static_cast<std::uint32_t>(moves.size()));
        if (fresh)
            moves.insert(moves.end(), encoded[i].begin(), encoded[i].end());
        offsets[static_cast<std::size_t>(codes[i])] = at->second;
    }
    for (const std::uint32_t offset : offsets)
        PutNumber(table, offset, 4);
    table.insert(table.end(), moves.begin(), moves.end());
    return table;
}

}  // namespace brawl
