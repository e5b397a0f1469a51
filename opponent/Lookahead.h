#pragma once

#include "opponent/FightState.h"
#include "opponent/Player.h"

#include <cstdint>
#include <vector>

namespace brawl {

// A player that looks ahead a number of moves, both sides', through the model of the rules,
// and makes the move with the best chance of winning: at each of its own moves the best, at
// each of the other's the other's best, over the rolls of every hit. Where it stops looking it
// judges the fight by playing it out on average by a fixed rule (see Judged). Looking ahead one
// move improves on that rule; further, it plays more as the best player would.
class Lookahead final : public Player {
public:
    struct Settings {
        int depth = 1;        // moves looked ahead, both sides counted, at least 1
        int rollsFirst = 10;  // rolls tried for a hit at the first move (at most 50)
        int rollsDeeper = 3;  // rolls tried for a hit further on
        // Near the end, when both fighters have at most this many hit points between them, a
        // knock-out may be a few moves off: look ahead endDepth moves then.
        int endPoints = 0;
        int endDepth = 1;
    };

    explicit Lookahead(Settings settings);
    int Choose(const FightState& state) override;

    // The chance that the mover of `state` wins, judged without looking ahead: both sides play
    // on by the fixed rotation, each hit doing its middle roll; the side knocked out later
    // leads by the moves between the knock-outs.
    static double Judged(const FightState& state);

private:
    double Value(const FightState& state, int depth);
    double Worth(const FightState& state, int move, int depth, int rolls);

    Settings settings_;
    // Fights already valued in this choice, by state and depth; cleared at each choice, and
    // made at the first, so that a player who never looks ahead keeps no room for it.
    struct Entry {
        std::uint64_t key = 0;
        double value = 0;
    };
    std::vector<Entry> seen_;
};

}  // namespace brawl
