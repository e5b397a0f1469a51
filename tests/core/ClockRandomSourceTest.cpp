/*
 * Checks ClockRandomSource: how UnitFromWord turns a 32-bit engine word into a float in [0, 1),
 * that its draws spread over that range, and that a source reseeded from the clock at another time
 * draws a different sequence.
 */
#include "battle/ClockRandomSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace brawl {
namespace {

TEST(ClockRandomSource, TurnsEngineWordsIntoFractionsBelowOne)
{
    constexpr float Step = 1.0f / 16777216.0f; // 2^-24
    const struct {
        std::uint32_t word;
        float unit;
    } cases[] = {
        {0x00000000u, 0.0f},
        {0x000000FFu, 0.0f}, // the low 8 bits are not used
        {0x00000100u, Step},
        {0x80000000u, 0.5f},
        {0xFFFFFFFFu, 1.0f - Step},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClockRandomSource::UnitFromWord(c.word), c.unit) << std::hex << c.word;
    }
    // The engine's largest word still rolls the highest damage, never one above it.
    EXPECT_EQ(std::floor(50.0 * ClockRandomSource::UnitFromWord(0xFFFFFFFFu)), 49.0);
}

TEST(ClockRandomSource, DrawsSpreadOverTheUnitRange)
{
    ClockRandomSource source;
    int buckets[10] = {};
    // 10000 draws into ten buckets of width 0.1 should give about 1000 each; the bar of 800 leaves
    // room for chance.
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

TEST(ClockRandomSource, SourcesSeededAtDifferentTimesDrawDifferentSequences)
{
    ClockRandomSource one;
    ClockRandomSource two;
    // `two` reseeds after `one` exists; the test passes if any one of the four draws differs.
    two.SeedRandomFromClock();
    bool differs = false;
    for (int draw = 0; draw < 4; ++draw) {
        differs = (one.NextRandom() != two.NextRandom()) || differs;
    }
    EXPECT_TRUE(differs);
}

} // namespace
} // namespace brawl
