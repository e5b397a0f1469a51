#pragma once

#include "bench/XSession.h"

#include <vector>

namespace brawl::bench {

// A duration in milliseconds.
double Milliseconds(Clock::duration d);
// The median of `values`; NaN when there are none.
double Median(std::vector<double> values);
// The value below which `share` (0 to 1) of `values` lie, by the nearest rank below; NaN when
// there are none.
double Percentile(std::vector<double> values, double share);
// Each value of `above` divided by the value at the same place in `below`, as far as both go.
std::vector<double> Quotients(const std::vector<double>& above, const std::vector<double>& below);

}  // namespace brawl::bench
