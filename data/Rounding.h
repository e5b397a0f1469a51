#pragma once

#include <cstdint>

namespace brawl {

// The nearest 16-bit integer, a half going to the even neighbour (12.5 gives 12, 13.5 gives
// 14) whatever the floating-point rounding mode is. Values beyond the 16-bit range give its
// nearest end; NaN gives 0.
std::int16_t RoundHalfToEven(double real);

}  // namespace brawl
