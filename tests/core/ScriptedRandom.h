#pragma once

#include "battle/RandomSource.h"

#include <gtest/gtest.h>

#include <deque>

namespace brawl {

// A RandomSource that hands out the rolls queued in `rolls`, front first, and counts
// draws and reseeds. Drawing from an empty queue fails the test.
class ScriptedRandom final : public RandomSource {
public:
    std::deque<float> rolls;
    int draws = 0;
    int reseeds = 0;

    // The roll that makes a plain hit (move 1) do `base` before modifiers (25 to 74).
    static float Plain(int base) { return static_cast<float>(base - 25 + 0.5) / 50.0f; }
    // The roll that makes a heavy hit (move 3) do `base` before modifiers (135 to 184).
    static float Heavy(int base) { return static_cast<float>(base - 135 + 0.5) / 50.0f; }

    float NextRandom() override
    {
        ++draws;
        if (rolls.empty()) {
            ADD_FAILURE() << "a move drew a random number that the test did not script";
            return 0.0f;
        }
        const float roll = rolls.front();
        rolls.pop_front();
        return roll;
    }
    void SeedRandomFromClock() override { ++reseeds; }
};

}  // namespace brawl
