#pragma once

#include "opponent/Level.h"
#include "opponent/Lookahead.h"
#include "opponent/MoveTable.h"
#include "opponent/Player.h"

#include <cstdint>
#include <optional>
#include <random>

namespace brawl {

// The computer opponent at one level. Whatever it leaves to chance (its fighter, a beginner's
// slips) comes from its own generator, never from the fight's random source. Hard plays the
// moves of the built-in table (HardMoves), worked out from the exact solution of the fight,
// wherever the fight lies within it, and looks ahead elsewhere.
class Computer final : public Player {
public:
    Computer(Level level, std::uint32_t seed);
    int Choose(const FightState& state) override;
    // A fighter's row for the computer to play: 0 to rowCount - 1 (at least 1), each as likely.
    std::int16_t ChooseFighter(std::int16_t rowCount);

private:
    double slips_;
    Lookahead lookahead_;
    std::optional<MoveTable> table_;
    std::mt19937 engine_;
};

}  // namespace brawl
