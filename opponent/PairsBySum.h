#pragma once

#include <cstdint>
#include <functional>

namespace brawl {

// Works through the fights of both fighters at 1 to `points` points the way their values
// depend on each other: a hit lowers the points, a move that hits nothing keeps them and swaps
// the mover. So the pairs of points (low, high) are taken by their sum, lowest first, and each
// pair depends only on the pairs of lower sums and on itself: `solve` is called once for each
// pair, the pairs of one sum shared between `threads` threads, each sum ended before the next.
void SolvePairsBySum(std::int16_t points, int threads,
                     const std::function<void(std::int16_t low, std::int16_t high)>& solve);

}  // namespace brawl
