#pragma once

#include "opponent/FightState.h"
#include "opponent/MoveModel.h"
#include "opponent/Player.h"

#include <array>
#include <cstdint>
#include <vector>

namespace brawl {

// The exact solution of a fight: for every fight that can arise from both fighters at a given
// number of hit points, the chance that the mover wins when both sides play their best, and
// so the best moves. A fight that neither side ever ends is worth a half. Solving takes time
// and memory that grow with the square of the hit points: 11.7 kB a hit point squared (470 MB
// at 200, 4.2 GB at 600), and some seconds at 200, some minutes at 600.
class PerfectPlay final : public Player {
public:
    // The most hit points it solves: the fight's own 600.
    static constexpr std::int16_t MostPoints = 600;

    // Solves the fight from `points` hit points each (1 to MostPoints), on every core.
    explicit PerfectPlay(std::int16_t points);
    // The fight from `points` hit points solved before: `values` as Values() gave them.
    PerfectPlay(std::int16_t points, std::vector<float> values);
    // How many values the fight from `points` hit points has.
    static std::size_t ValueCount(std::int16_t points);

    // A best move in `state`, whose hit points are at most the solved ones: the lowest of the
    // moves worth the most.
    int Choose(const FightState& state) override;
    // The chance that the mover of `state` wins with best play on both sides.
    double Value(const FightState& state) const;
    // The chance that the mover wins by making `move` and then playing best.
    double Worth(const FightState& state, int move) const;

    std::int16_t Points() const { return points_; }
    // Every fight's value, in an order of this class's own, for keeping a solution on disk.
    const std::vector<float>& Values() const { return values_; }

private:
    // What one move does from one set of counters, whatever the hit points.
    struct Effect {
        int next = 0;  // the counters after it, seen by the next mover
        bool hits = false;
        std::array<std::int16_t, MoveModel::RollCount> damage{};  // by roll
    };

    void Solve();
    // Solves the fights of fighters with `low` and `high` points, either of them moving, from
    // the solved fights with fewer points between them.
    void SolvePair(std::int16_t low, std::int16_t high);
    std::size_t Index(std::int16_t mover, std::int16_t waiting, int counters) const;
    // The chance that the mover wins by the hit `move`, over its rolls.
    double Hit(std::int16_t mover, std::int16_t waiting, int counters, int move) const;

    std::int16_t points_;
    std::vector<std::array<Effect, 4>> moves_;  // by counters, then move
    std::vector<float> values_;
};

}  // namespace brawl
