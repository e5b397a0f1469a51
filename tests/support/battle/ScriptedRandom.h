#pragma once

#include "battle/RandomSource.h"

#include <deque>
#include <optional>

namespace brawl {

// A RandomSource that hands out the rolls queued in `rolls`, front first, then `steady` for
// every further draw, and counts draws and reseeds. A draw that finds neither (no roll
// queued, no steady roll) returns 0 and counts in `unscripted`, which a test checks.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    // Every draw gives `roll`, so that each hit does a known damage.
    explicit ScriptedRandom(float roll)
        : steady(roll)
    {}

    std::deque<float> rolls;
    std::optional<float> steady;
    int draws = 0;
    int unscripted = 0;
    int reseeds = 0;

    // The roll that makes a plain hit (move 1) do `base` before modifiers (25 to 74).
    static float Plain(int base) { return static_cast<float>(base - 25 + 0.5) / 50.0f; }
    // The roll that makes a heavy hit (move 3) do `base` before modifiers (135 to 184).
    static float Heavy(int base) { return static_cast<float>(base - 135 + 0.5) / 50.0f; }

    float NextRandom() override
    {
        ++draws;
        if (rolls.empty()) {
            if (steady)
                return *steady;
            ++unscripted;
            return 0.0f;
        }
        const float roll = rolls.front();
        rolls.pop_front();
        return roll;
    }
    void SeedRandomFromClock() override { ++reseeds; }
};

}  // namespace brawl
