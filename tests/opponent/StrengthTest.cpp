#include "opponent/Computer.h"
#include "opponent/Match.h"
#include "opponent/PerfectPlay.h"
#include "opponent/RandomPlayer.h"
#include "opponent/RotationPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace brawl {
namespace {

std::unique_ptr<Player> Named(const std::string& name)
{
    if (name == "R")
        return std::make_unique<RandomPlayer>(11);
    if (name == "C")
        return std::make_unique<RotationPlayer>();
    return std::make_unique<Computer>(*LevelNamed(name), 13);
}

// Each level's targets on a smaller seeded run than bench/README.md's, so the same bouts
// every time: the share of bouts the first player wins, sides alternated.
TEST(Strength, EachLevelMeetsItsTargetsAtFullHitPoints)
{
    const struct {
        const char* first;
        const char* second;
        int bouts;
        double atLeast;
        double atMost;
        // clang-format off
    } pairings[] = {
        {"easy",   "R",      400, 0.90, 1.00},
        {"easy",   "C",      400, 0.00, 0.40},  // a beginner who plays by the rule can win
        {"normal", "C",      400, 0.50, 1.00},
        {"hard",   "C",      200, 0.85, 1.00},
        {"hard",   "normal", 200, 0.65, 1.00},
    };
    // clang-format on
    for (const auto& pairing : pairings) {
        const auto first = Named(pairing.first);
        const auto second = Named(pairing.second);
        const Match::Result result =
            Match::Play(*first, *second, pairing.bouts, Bout::StartingPoints, 7);
        const double share = static_cast<double>(result.wins) / pairing.bouts;
        EXPECT_GE(share, pairing.atLeast) << pairing.first << " against " << pairing.second;
        EXPECT_LE(share, pairing.atMost) << pairing.first << " against " << pairing.second;
    }
}

// In a fight from 150 hit points, solved exactly, hard wins about as often as the perfect
// player does against itself (a half), and the perfect player cannot be beaten on average.
TEST(Strength, HardPlaysCloseToPerfectInASmallerFight)
{
    constexpr std::int16_t Points = 150;
    PerfectPlay perfect(Points);
    Computer hard(Level::Hard, 13);
    const Match::Result result = Match::Play(hard, perfect, 400, Points, 7);
    EXPECT_GE(result.wins / 400.0, 0.48);
    const FightState start{{Points, 0, 0, 0}, {Points, 0, 0, 0}};
    for (int move = 1; move <= 4; ++move)
        EXPECT_LE(perfect.Worth(start, move), perfect.Value(start) + 1e-6) << "move " << move;
}

}  // namespace
}  // namespace brawl
