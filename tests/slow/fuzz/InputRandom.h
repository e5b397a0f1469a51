#pragma once

#include "battle/RandomSource.h"
#include "FuzzInput.h"

#include <cmath>

namespace brawl {

// Rolls taken from the back of a fuzz input, two bytes each. The 16-bit value v gives
// v / 65536, except 65535, which gives the largest float below 1: every roll lies in
// [0, 1) and the top of the range is reached.
class InputRandom final : public RandomSource {
public:
    explicit InputRandom(FuzzInput& input)
        : input_(input)
    {}

    float NextRandom() override
    {
        const unsigned value = input_.Roll();
        if (value == 0xFFFF) {
            return std::nextafter(1.0f, 0.0f);
        }
        return static_cast<float>(value) / 65536.0f;
    }
    void SeedRandomFromClock() override {}

private:
    FuzzInput& input_;
};

}  // namespace brawl
