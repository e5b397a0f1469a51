#include "data/ProfileValue.h"

#include <cmath>
#include <limits>
#include <utility>

namespace brawl {

namespace {

// Halves go to the even neighbour whatever the floating-point rounding mode is.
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
    if (fraction < 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) == 0.0)) {
        rounded = below;
    }
    return static_cast<std::int16_t>(rounded);
}

} // namespace

ProfileValue::ProfileValue(std::int16_t integer) : value_(integer) {}

ProfileValue::ProfileValue(double real) : value_(real) {}

ProfileValue::ProfileValue(std::string text) : value_(std::move(text)) {}

ProfileValue::ProfileValue(const char* text) : value_(std::string(text)) {}

const std::string& ProfileValue::Text() const
{
    return std::get<std::string>(value_);
}

std::optional<std::int16_t> ProfileValue::Whole() const
{
    if (const auto* integer = std::get_if<std::int16_t>(&value_)) {
        return *integer;
    }
    if (const auto* real = std::get_if<double>(&value_)) {
        return RoundHalfToEven(*real);
    }
    return std::nullopt;
}

std::string ProfileValue::Shown() const
{
    if (const auto whole = Whole()) {
        return std::to_string(*whole);
    }
    return std::get<std::string>(value_);
}

} // namespace brawl
