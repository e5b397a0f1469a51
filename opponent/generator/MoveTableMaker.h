#pragma once

#include "opponent/PerfectPlay.h"

#include <cstdint>
#include <span>
#include <vector>

namespace brawl {

// Writes a MoveTable from the exact solution of a fight: for each fight, a move worth within a
// tolerance of the best, chosen so that the moves repeat in long runs and the table stays small.
class MoveTableMaker {
public:
    // The counters codes that fights from the start reach, lowest first.
    static std::vector<int> ReachedCounters();

    // The moves for the fights of counters `code` with both fighters at 1 to perfect.Points()
    // points, in the table's order (rows of the waiting fighter's points, by the mover's). The
    // moves allowed are those worth at least the best less `tolerance`; of those, the move of
    // the fight one point lower in the same row if allowed, else the move of the fight a row
    // earlier if allowed, else the lowest of the best. So a move depends on the fights with
    // fewer points alone, and a smaller solved fight gives the same moves as a larger one.
    static std::vector<std::uint8_t> Chosen(const PerfectPlay& perfect, int code, double tolerance);
    // `moves` (points² of them, in the table's order) as the table's tokens.
    static std::vector<std::uint8_t> Encoded(std::span<const std::uint8_t> moves,
                                             std::int16_t points);
    // The whole table for `perfect`, its counters chosen with `tolerance` (a whole number of
    // millionths), on `threads` threads. Counters whose moves come out the same share them.
    static std::vector<std::uint8_t> Table(const PerfectPlay& perfect, double tolerance,
                                           int threads);
};

}  // namespace brawl
