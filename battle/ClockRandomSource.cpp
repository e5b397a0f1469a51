/*
 * Supplies the battle's damage rolls from a Mersenne Twister reseeded from the system clock,
 * turning each 32-bit output into a float below 1.
 */
#include "battle/ClockRandomSource.h"

namespace brawl {

ClockRandomSource::ClockRandomSource()
{
    SeedRandomFromClock();
}

float ClockRandomSource::NextRandom()
{
    return UnitFromWord(static_cast<std::uint32_t>(engine_()));
}

void ClockRandomSource::SeedRandomFromClock()
{
    SeedFrom(std::chrono::system_clock::now());
}

void ClockRandomSource::SeedFrom(std::chrono::system_clock::time_point when)
{
    const auto ticks = static_cast<std::uint64_t>(when.time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_.seed(seed);
}

float ClockRandomSource::UnitFromWord(std::uint32_t word)
{
    constexpr float Scale = 1.0f / 16777216.0f;  // 2^-24
    // Keeping 24 bits fits a float's significand exactly: 0xFFFFFFFF gives 16777215 × 2^-24, just
    // under 1.
    return static_cast<float>(word >> 8) * Scale;
}

}  // namespace brawl
