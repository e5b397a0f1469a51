/*
 * Implements ProfileValue over a variant of int16, double and string. Each constructor fixes the
 * kind, and Whole and Shown dispatch on it, with reals rounded through RoundHalfToEven.
 */
#include "data/ProfileValue.h"

#include "data/Rounding.h"

#include <utility>

namespace brawl {

ProfileValue::ProfileValue(std::int16_t integer)
    : value_(integer)
{}

ProfileValue::ProfileValue(double real)
    : value_(real)
{}

ProfileValue::ProfileValue(std::string text)
    : value_(std::move(text))
{}

ProfileValue::ProfileValue(const char* text)
    : value_(std::string(text))
{}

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
    // Reached only for a text, because Whole is empty for no other kind, so this get does not
    // throw.
    return std::get<std::string>(value_);
}

}  // namespace brawl
