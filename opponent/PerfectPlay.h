#pragma once

#include "opponent/FightState.h"
#include "opponent/MoveModel.h"
#include "opponent/Player.h"

#include <array>
#include <cstdint>
#include <vector>

namespace brawl {

// The exact solution of a fight in which both fighters start with few hit points: for every
// fight that can arise, the chance that the mover wins when both sides play their best, and
// so the best moves. A fight that neither side ever ends is worth a half. Solving takes time
// and memory that grow with the square of the hit points: 200 takes some seconds and 470 MB.
class PerfectPlay final : public Player {
public:
    // Solves the fight from `points` hit points each (1 to 200).
    explicit PerfectPlay(std::int16_t points);

    // A best move in `state`, whose hit points are at most the solved ones.
    int Choose(const FightState& state) override;
    // The chance that the mover of `state` wins with best play on both sides.
    double Value(const FightState& state) const;
    // The chance that the mover wins by making `move` and then playing best.
    double Worth(const FightState& state, int move) const;

private:
    // What one move does from one set of counters, whatever the hit points.
    struct Effect {
        int next = 0;  // the counters after it, seen by the next mover
        bool hits = false;
        std::array<std::int16_t, MoveModel::RollCount> damage{};  // by roll
    };

    std::size_t Index(std::int16_t mover, std::int16_t waiting, int counters) const;
    // The chance that the mover wins by the hit `move`, over its rolls.
    double Hit(std::int16_t mover, std::int16_t waiting, int counters, int move) const;

    int points_;
    std::vector<std::array<Effect, 4>> moves_;  // by counters, then move
    std::vector<float> values_;
};

}  // namespace brawl
