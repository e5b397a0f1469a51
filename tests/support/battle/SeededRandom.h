#pragma once

#include "battle/ClockRandomSource.h"
#include "battle/RandomSource.h"

#include <cstdint>
#include <random>

namespace brawl {

// Damage rolls from a generator the test seeds, so that a run replays exactly. The reseed at
// each load of the battle window takes its seed from the same generator, not from the clock.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed)
        : engine_(seed)
    {}
    float NextRandom() override
    {
        return ClockRandomSource::UnitFromWord(static_cast<std::uint32_t>(engine_()));
    }
    void SeedRandomFromClock() override { engine_.seed(engine_()); }

private:
    std::mt19937 engine_;
};

}  // namespace brawl
