/*
 * Calls `solve` for each pair with low ≤ high ≤ points, sum by sum. For points 3 and sum 4, lowest
 * is 1 and pairs is 2, which gives (1,3) and (2,2).
 */
#include "opponent/PairsBySum.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace brawl {

void SolvePairsBySum(std::int16_t points, int threads,
                     const std::function<void(std::int16_t low, std::int16_t high)>& solve)
{
    for (int sum = 2; sum <= 2 * points; ++sum) {
        const int lowest = std::max(1, sum - points);
        const int pairs = sum / 2 - lowest + 1;
        const auto share = [&](int from) {
            for (int pair = from; pair < pairs; pair += threads) {
                const int low = lowest + pair;
                solve(static_cast<std::int16_t>(low), static_cast<std::int16_t>(sum - low));
            }
        };
        std::vector<std::thread> helpers;
        // Thread k takes pairs k, k + threads, and so on. The joins finish every sum before the
        // next one starts.
        for (int from = 1; from < std::min(threads, pairs); ++from)
            helpers.emplace_back(share, from);
        share(0);
        for (std::thread& helper : helpers)
            helper.join();
    }
}

}  // namespace brawl
