#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace brawl {

// One cell of the profile table: a 16-bit integer, a real or a text, tagged with its
// kind. Two values are equal when they hold the same kind and the same value.
class ProfileValue {
public:
    ProfileValue(std::int16_t integer);
    ProfileValue(double real);
    ProfileValue(std::string text);
    ProfileValue(const char* text);

    bool operator==(const ProfileValue&) const = default;

    // The held text (UTF-8, CR LF line breaks). Throws std::bad_variant_access when the
    // value is a number.
    const std::string& Text() const;

    // The value as a whole number: an integer as it is, a real rounded to the nearest
    // integer with halves to the even neighbour (12.5 gives 12, 13.5 gives 14). A real
    // beyond the 16-bit range saturates at -32768 or 32767; not-a-number gives 0.
    // std::nullopt for a text.
    std::optional<std::int16_t> Whole() const;

    // How the value reads inside a sentence: a number as its Whole in plain decimal
    // ("-" for negatives, no leading zeros or separators), a text unchanged.
    std::string Shown() const;

private:
    std::variant<std::int16_t, double, std::string> value_;
};

}  // namespace brawl
