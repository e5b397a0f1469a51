#include "battle/ClockRandomSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

namespace brawl {
namespace {

TEST(ClockRandomSource, TurnsEngineWordsIntoFractionsBelowOne)
{
    constexpr float Step = 1.0f / 16777216.0f;  // 2^-24
    const struct {
        std::uint32_t word;
        float unit;
    } cases[] = {
        {0x00000000u, 0.0f}, {0x000000FFu, 0.0f},  // the low 8 bits are not used
        {0x00000100u, Step}, {0x80000000u, 0.5f}, {0xFFFFFFFFu, 1.0f - Step},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClockRandomSource::UnitFromWord(c.word), c.unit) << std::hex << c.word;
    }
    // The engine's largest word still rolls the highest damage, never one above it.
    EXPECT_EQ(std::floor(50.0 * ClockRandomSource::UnitFromWord(0xFFFFFFFFu)), 49.0);
}

using Clock = std::chrono::system_clock;

// A time point `ticks` clock ticks after the epoch.
Clock::time_point At(std::int64_t ticks)
{
    return Clock::time_point(Clock::duration(ticks));
}

// The first draws of a source seeded at `when`.
std::vector<float> Draws(Clock::time_point when)
{
    ClockRandomSource source;
    source.SeedFrom(when);
    std::vector<float> draws;
    for (int draw = 0; draw < 4; ++draw)
        draws.push_back(source.NextRandom());
    return draws;
}

TEST(ClockRandomSource, DrawsSpreadOverTheUnitRange)
{
    ClockRandomSource source;
    source.SeedFrom(At(1'765'000'000'123'456'789));
    int buckets[10] = {};
    for (int draw = 0; draw < 10000; ++draw) {
        const float r = source.NextRandom();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        ++buckets[static_cast<int>(r * 10.0f)];
    }
    for (const int count : buckets) {
        EXPECT_GT(count, 800);
    }
}

TEST(ClockRandomSource, SeedingsAtDifferentTimesDrawDifferentSequencesAndTheSameTimeTheSame)
{
    const std::int64_t now = 1'765'000'000'123'456'789;
    EXPECT_EQ(Draws(At(now)), Draws(At(now)));
    // One tick apart; and apart only in the upper half of the count, which a seed taken from
    // its lower 32 bits alone would miss.
    for (const std::int64_t other : {now + 1, now + (std::int64_t{1} << 32)}) {
        EXPECT_NE(Draws(At(now)), Draws(At(other))) << other;
    }
}

}  // namespace
}  // namespace brawl
