#pragma once

#include "opponent/PerfectPlay.h"

#include <cstdint>
#include <span>
#include <vector>

namespace brawl {

// Writes a MoveTable from the exact solution of a fight: for each fight a move worth within a
// tolerance of the best, and of those the one that does best against a player of the fixed
// rotation (RotationPlayer), the way a beginner plays; moves alike in both are chosen so that
// they repeat in long runs and the table stays small.
class MoveTableMaker {
public:
    // How far the moves may fall short: of the best move against best play (`best`), and of
    // the best of those against the rotation (`rotation`), each as a chance of winning.
    struct Tolerances {
        double best = 0;
        double rotation = 0;
    };

    // The moves for the fights of every code of ReachedFights::ReachedCodes (in that order), each
    // with both fighters at 1 to perfect.Points() points in the table's order (rows of the waiting
    // fighter's points, by the mover's). The moves allowed are those worth at least the best
    // less tolerances.best; of those, the ones worth, against the rotation, at least the most
    // any of them is worth less tolerances.rotation, when the table's moves are played against
    // the rotation from then on; of those, the move of the fight one point lower in the same
    // row, else the move of the fight a row earlier, else the lowest of the best against the
    // rotation. So a move depends on the fights with fewer points alone, and a smaller solved
    // fight gives the same moves as a larger one. Works on `threads` threads; the moves do not
    // depend on how many.
    static std::vector<std::vector<std::uint8_t>> Chosen(const PerfectPlay& perfect,
                                                         Tolerances tolerances, int threads);
    // `moves` (points² of them, in the table's order) as the table's tokens.
    static std::vector<std::uint8_t> Encoded(std::span<const std::uint8_t> moves,
                                             std::int16_t points);
    // The whole table for `perfect` (tolerances in whole millionths). Counters whose moves come
    // out the same share them.
    static std::vector<std::uint8_t> Table(const PerfectPlay& perfect, Tolerances tolerances,
                                           int threads);
};

}  // namespace brawl
