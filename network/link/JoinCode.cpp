/*
 * Makes, normalizes and displays join codes over a 32-character alphabet, one random byte per
 * character.
 */
#include "network/link/JoinCode.h"

#include <botan/rng.h>

#include <array>
#include <cctype>

namespace brawl {
namespace {

constexpr char Alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
static_assert(sizeof Alphabet - 1 == 32, "a byte's low five bits pick a character uniformly");

}  // namespace

std::string JoinCode::Make(Botan::RandomNumberGenerator& random)
{
    std::array<std::uint8_t, Length> bytes{};
    random.randomize(bytes.data(), bytes.size());
    std::string code;
    for (const std::uint8_t byte : bytes) {
        // Only the low five bits count: byte 0xA7 is 167, and 167 & 31 = 7 picks '7'.
        code += Alphabet[byte & 31];
    }
    return code;
}

std::string JoinCode::Canonical(const std::string& typed)
{
    std::string code;
    for (const char c : typed) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (upper == ' ' || upper == '-') {
            continue;
        }
        code += upper == 'O' ? '0' : upper == 'I' || upper == 'L' ? '1' : upper;
    }
    return code;
}

std::string JoinCode::Shown(const std::string& code)
{
    // With Length 6 both halves have three characters: "7KQM4D" shows as "7KQ-M4D".
    return code.substr(0, Length / 2) + "-" + code.substr(Length / 2);
}

}  // namespace brawl
