#pragma once

#include <botan/srp6.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brawl {

// The join code's password-authenticated key exchange, SRP-6a over the 2048-bit group with
// SHA-256, and the key for the encrypted connection it gives both sides. The host offers a fresh
// salt and its value B made from the code; the guest answers with A; each side then holds a key
// that matches the other's only when both used the same code. Someone who sees the exchange
// learns nothing to test codes with offline; a wrong code shows only as keys that differ, which
// the encrypted connection's handshake finds.
class KeyExchange {
public:
    // The encrypted connection's pre-shared key.
    static constexpr std::size_t KeyBytes = 32;
    using Key = std::vector<std::uint8_t>;

    struct Answer {
        std::string bytes;  // A, for KeyAnswer
        Key key;
    };

    // The host's side for the canonical join code `code`: a fresh salt, and B.
    explicit KeyExchange(const std::string& code);
    // The KeyOffer's bytes: the salt, then B (KeySaltBytes + KeyValueBytes).
    const std::string& Offer() const;
    // The key from the guest's A (KeyValueBytes), or nothing when A is not a value of the group
    // that may be used (0 modulo the group's prime would fix the key whatever the code).
    std::optional<Key> Finish(const std::string& answer);

    // The guest's side: A and the key for the host's `offer` with the canonical code `code`, or
    // nothing when the offer's B may not be used.
    static std::optional<Answer> Respond(const std::string& code, const std::string& offer);

private:
    Botan::SRP6_Server_Session session_;
    std::string salt_;
    std::string offer_;
};

}  // namespace brawl
