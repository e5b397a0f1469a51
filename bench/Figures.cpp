/*
 * Turns raw timings into the figures the benchmarks print. Median and Percentile sort their own
 * copies, so callers' vectors keep their order.
 */
#include "bench/Figures.h"

#include <algorithm>
#include <cmath>

namespace brawl::bench {

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // With four values, middle is 2, so the median is the mean of the second and third sorted
    // values.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    // The index is truncated toward zero, so share 0.5 of five values gives index 2, the middle
    // one.
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

std::vector<double> Quotients(const std::vector<double>& above, const std::vector<double>& below)
{
    std::vector<double> quotients;
    // Stops at the shorter series; values past its end in the longer one are dropped.
    for (std::size_t i = 0; i < above.size() && i < below.size(); ++i)
        quotients.push_back(above[i] / below[i]);
    return quotients;
}

}  // namespace brawl::bench
