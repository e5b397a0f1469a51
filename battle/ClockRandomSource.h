#pragma once

#include "battle/RandomSource.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace brawl {

// The program's random source: a Mersenne Twister seeded from the time of day, at
// construction and at each SeedRandomFromClock.
class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource();
    float NextRandom() override;
    void SeedRandomFromClock() override;
    // Seeds as SeedRandomFromClock does at the time `when`. The whole time point counts, down
    // to the clock's resolution: time points one tick apart give different sequences.
    void SeedFrom(std::chrono::system_clock::time_point when);

    // The top 24 bits of `word` scaled by 2^-24: a float in [0, 1 - 2^-24], exact, so
    // even the engine's largest output gives less than 1.
    static float UnitFromWord(std::uint32_t word);

private:
    std::mt19937 engine_;
};

}  // namespace brawl
