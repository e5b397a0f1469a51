/*
 * Encodes the three facts as "key=value" strings and decodes them by looking each key up with
 * Value, which matches keys in any case and stops at the first entry with that key. Protocol text
 * that is not a plain decimal from 1 to HighestProtocol decodes as 0.
 */
#include "network/discovery/ServiceText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace brawl {

namespace {

constexpr const char* ProtocolKey = "protocol";
constexpr const char* ProgramKey = "version";
constexpr const char* SeatKey = "seat";
constexpr const char* SeatFree = "free";
constexpr const char* SeatTaken = "taken";
// The largest protocol number a record may give: the wire's Hello carries 16 bits.
constexpr int HighestProtocol = 65535;

// The four-iterator std::equal also compares lengths, so "seat" does not match "seats".
bool SameKey(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The value of the first string with `key`, if any; a key without "=" has no value.
std::optional<std::string_view> Value(const std::vector<std::string>& strings, std::string_view key)
{
    for (const std::string& entry : strings) {
        const std::string_view text(entry);
        const std::size_t equals = text.find('=');
        // With no '=', substr(0, npos) is the whole entry; a bare "seat" still ends the search, so
        // a later "seat=free" is ignored.
        if (SameKey(text.substr(0, equals), key)) {
            if (equals == std::string_view::npos)
                return std::nullopt;
            return text.substr(equals + 1);
        }
    }
    return std::nullopt;
}

int Protocol(std::optional<std::string_view> text)
{
    if (!text || text->empty())
        return 0;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [rest, error] = std::from_chars(text->data(), end, value);
    // from_chars skips no spaces, and rest != end rejects trailing text: "2" gives 2, while "2a",
    // " 2", "-1" and "0" give 0.
    if (error != std::errc() || rest != end || value < 1 || value > HighestProtocol)
        return 0;
    return value;
}

}  // namespace

std::vector<std::string> ServiceText::Encode() const
{
    return {std::string(ProtocolKey) + '=' + std::to_string(protocol),
            std::string(ProgramKey) + '=' + program,
            std::string(SeatKey) + '=' + (seatFree ? SeatFree : SeatTaken)};
}

ServiceText ServiceText::Decode(const std::vector<std::string>& strings)
{
    ServiceText text;
    text.protocol = Protocol(Value(strings, ProtocolKey));
    text.program = std::string(Value(strings, ProgramKey).value_or(""));
    // The value is compared exactly, so "Free" or a missing seat reads as taken.
    text.seatFree = Value(strings, SeatKey) == std::optional<std::string_view>(SeatFree);
    return text;
}

}  // namespace brawl
