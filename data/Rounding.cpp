/*
 * Rounds a double to int16 by hand, from its floor and fraction, so the result ignores the current
 * rounding mode. NaN and out-of-range values are settled before that.
 */
#include "data/Rounding.h"

#include <cmath>
#include <limits>

namespace brawl {

std::int16_t RoundHalfToEven(double real)
{
    if (std::isnan(real)) {
        return 0;
    }
    constexpr double Lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double Highest = std::numeric_limits<std::int16_t>::max();
    if (real <= Lowest) {
        return std::numeric_limits<std::int16_t>::min();
    }
    if (real >= Highest) {
        return std::numeric_limits<std::int16_t>::max();
    }
    const double below = std::floor(real);
    const double fraction = real - below;
    double rounded = below + 1.0;
    // For -2.5, below is -3 and fmod gives -1, so the result is -2.
    if (fraction < 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) == 0.0)) {
        rounded = below;
    }
    return static_cast<std::int16_t>(rounded);
}

}  // namespace brawl
