#pragma once

#include "battle/RandomSource.h"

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

    // The top 24 bits of `word` scaled by 2^-24: a float in [0, 1 - 2^-24], exact, so
    // even the engine's largest output gives less than 1.
    static float UnitFromWord(std::uint32_t word);

private:
    std::mt19937 engine_;
};

} // namespace brawl
