#pragma once

namespace brawl {

// Where the battle rules take their damage rolls from.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float NextRandom() = 0;  // uniform, 0 <= r < 1, never 1
    virtual void SeedRandomFromClock() = 0;
};

}  // namespace brawl
