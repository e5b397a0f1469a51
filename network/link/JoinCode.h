#pragma once

#include <string>

namespace Botan {
class RandomNumberGenerator;
}

namespace brawl {

// The join code a host shows and a guest types: Length characters of Crockford's base-32
// alphabet (digits and letters without I, L, O and U), so that it reads aloud and types without
// look-alikes. Kept in canonical form ("7KQM4D"), shown with a dash in the middle ("7KQ-M4D").
class JoinCode {
public:
    static constexpr std::size_t Length = 6;

    // A new code, each character uniformly from the alphabet, from `random`.
    static std::string Make(Botan::RandomNumberGenerator& random);
    // What a player typed, in canonical form: upper case, spaces and dashes dropped, O read as 0
    // and I and L as 1. Any other character is kept, so that a mistyped code stays wrong.
    static std::string Canonical(const std::string& typed);
    // A canonical code as shown to the host's player.
    static std::string Shown(const std::string& code);
};

}  // namespace brawl
