#pragma once

#include "opponent/MoveModel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace brawl {

// The fights from both fighters at 1 to some points whose counters a fight from the start can
// reach: their counters, numbered 0 to Count() - 1 in the order of their codes, what each move
// does from each, and a layout for a value of every such fight, by counters, then the waiting
// fighter's points, then the mover's, so that the fights a hit leads to lie side by side.
class ReachedFights {
public:
    // What one move does from one set of counters, whatever the hit points.
    struct Effect {
        std::size_t next = 0;  // the counters after it, seen by the next mover
        bool hits = false;
        std::array<std::int16_t, MoveModel::RollCount> damage{};  // by roll
    };

    explicit ReachedFights(std::int16_t points);

    // The counters codes (FightState::CountersCode) that fights from the start reach, lowest
    // first.
    static std::vector<int> ReachedCodes();

    std::int16_t Points() const { return points_; }
    const std::vector<int>& Codes() const { return codes_; }
    std::size_t Count() const { return codes_.size(); }
    // The number of counters `code`, which fights reach.
    std::size_t CountersOf(int code) const;
    const Effect& EffectOf(std::size_t counters, int move) const;
    // How many values the layout holds, and where the fight's lies.
    std::size_t Size() const;
    std::size_t At(std::size_t counters, int mover, int waiting) const;
    // The chance that the mover of a fight at `mover` and `waiting` points wins by the hit
    // `effect`, when the side that moves next wins with the chances `next` (in the layout).
    double Hit(const Effect& effect, std::int16_t mover, std::int16_t waiting,
               const std::vector<float>& next) const;

private:
    std::int16_t points_;
    std::vector<int> codes_;
    std::vector<std::size_t> counters_;  // by code
    std::vector<std::array<Effect, 4>> effects_;
};

}  // namespace brawl
