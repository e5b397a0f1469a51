#include "opponent/HardMoves.h"
#include "battle/Bout.h"
#include "opponent/Computer.h"
#include "opponent/generator/MoveTableMaker.h"
#include "opponent/generator/ReachedFights.h"
#include "opponent/MoveTable.h"
#include "opponent/PerfectPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace brawl {
namespace {

// The fights with both fighters at this many points or fewer are solved alike in the whole
// fight and in the fight from these points: the table's moves there can be checked against
// what the generator chooses from a solution of some seconds.
constexpr std::int16_t Checked = 100;

// The built-in table is what the generator writes for the whole fight: the same moves as its
// rule chooses, with the tolerances the table records, over every fight of the smaller
// solution, for exactly the counters that fights reach; and nothing beyond the fight's points.
// (tests/opponent/CMakeLists.txt checks the committed file against its committed digest.)
TEST(HardMoves, AreTheGeneratorsMovesForTheSolvedFight)
{
    MoveTable table(HardMoves());
    ASSERT_EQ(table.Points(), Bout::StartingPoints);
    const PerfectPlay perfect(Checked);
    const std::vector<int> reached = ReachedFights::ReachedCodes();
    const std::vector<std::vector<std::uint8_t>> chosenByCode =
        MoveTableMaker::Chosen(perfect, {table.BestTolerance(), table.RotationTolerance()}, 2);
    for (int code = 0; code < FightState::CounterCodes; ++code) {
        const auto found = std::ranges::lower_bound(reached, code);
        const bool reachable = found != reached.end() && *found == code;
        ASSERT_EQ(table.Move(FightState::WithCounters(code, 1, 1)).has_value(), reachable)
            << "counters " << code;
        if (!reachable)
            continue;
        const std::vector<std::uint8_t>& chosen =
            chosenByCode[static_cast<std::size_t>(found - reached.begin())];
        for (std::int16_t waiting = 1; waiting <= Checked; ++waiting) {
            for (std::int16_t mover = 1; mover <= Checked; ++mover) {
                const std::size_t cell = static_cast<std::size_t>((waiting - 1) * Checked) +
                                         static_cast<std::size_t>(mover - 1);
                ASSERT_EQ(table.Move(FightState::WithCounters(code, mover, waiting)), chosen[cell])
                    << "counters " << code << ", mover " << mover << ", waiting " << waiting;
            }
        }
    }
    const FightState start{{Bout::StartingPoints, 0, 0, 0}, {Bout::StartingPoints, 0, 0, 0}};
    EXPECT_TRUE(table.Move(start).has_value());
    for (const FightState& beyond :
         {FightState{{Bout::StartingPoints + 1, 0, 0, 0}, {Bout::StartingPoints, 0, 0, 0}},
          FightState{{Bout::StartingPoints, 0, 0, 0}, {Bout::StartingPoints + 1, 0, 0, 0}},
          FightState{{0, 0, 0, 0}, {Bout::StartingPoints, 0, 0, 0}}})
        EXPECT_EQ(table.Move(beyond), std::nullopt);
}

// Every code's moves in the built-in table, read whole and written again, give its bytes: the
// table holds nothing but the generator's tokens for them.
TEST(HardMoves, ReadWholeAndWrittenAgainGiveTheSameBytes)
{
    const std::span<const std::uint8_t> bytes = HardMoves();
    MoveTable table(bytes);
    const std::int16_t points = table.Points();
    const auto row = static_cast<std::size_t>(points);
    std::vector<std::uint8_t> moves(row * row);
    std::size_t covered = MoveTable::HeaderSize;
    for (const int code : ReachedFights::ReachedCodes()) {
        for (std::int16_t waiting = 1; waiting <= points; ++waiting) {
            for (std::int16_t mover = 1; mover <= points; ++mover)
                moves[static_cast<std::size_t>(waiting - 1) * row +
                      static_cast<std::size_t>(mover - 1)] =
                    static_cast<std::uint8_t>(
                        *table.Move(FightState::WithCounters(code, mover, waiting)));
        }
        std::size_t offset = 0;
        for (int i = 3; i >= 0; --i)
            offset = offset << 8 |
                     bytes[MoveTable::Tag.size() + 10 + 4 * static_cast<std::size_t>(code) +
                           static_cast<std::size_t>(i)];
        const std::vector<std::uint8_t> written = MoveTableMaker::Encoded(moves, points);
        const std::size_t at = MoveTable::HeaderSize + offset;
        ASSERT_LE(at + written.size(), bytes.size());
        ASSERT_TRUE(std::equal(written.begin(), written.end(),
                               bytes.begin() + static_cast<std::ptrdiff_t>(at)))
            << "counters " << code;
        covered = std::max(covered, at + written.size());
    }
    EXPECT_EQ(covered, bytes.size());
}

// Hard plays the table's move wherever the fight lies in it, and a move of its own beyond.
TEST(HardMoves, AreWhatTheHardComputerPlays)
{
    Computer hard(Level::Hard, 5);
    MoveTable table(HardMoves());
    std::mt19937 engine(20261214);
    const std::vector<int> reached = ReachedFights::ReachedCodes();
    for (int i = 0; i < 2000; ++i) {
        const int code =
            reached[std::uniform_int_distribution<std::size_t>(0, reached.size() - 1)(engine)];
        std::uniform_int_distribution<int> points(1, Bout::StartingPoints);
        const FightState state =
            FightState::WithCounters(code, static_cast<std::int16_t>(points(engine)),
                                     static_cast<std::int16_t>(points(engine)));
        EXPECT_EQ(hard.Choose(state), table.Move(state));
    }
    const int beyond = hard.Choose({{700, 0, 0, 0}, {650, 0, 0, 0}});
    EXPECT_TRUE(beyond >= 1 && beyond <= 4);
}

}  // namespace
}  // namespace brawl
