#pragma once

#include "battle/RandomSource.h"

namespace brawl {

// A random source whose every draw gives the same roll, so that each hit does a known damage.
class FixedRoll final : public RandomSource {
public:
    explicit FixedRoll(float roll)
        : roll_(roll)
    {}
    float NextRandom() override { return roll_; }
    void SeedRandomFromClock() override {}

private:
    float roll_;
};

}  // namespace brawl
