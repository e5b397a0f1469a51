#pragma once

#include "opponent/Player.h"

#include <cstdint>
#include <random>

namespace brawl {

// A reference player that picks each of the four moves with the same chance.
class RandomPlayer final : public Player {
public:
    explicit RandomPlayer(std::uint32_t seed);
    int Choose(const FightState& state) override;

private:
    std::mt19937 engine_;
};

}  // namespace brawl
