#include "network/link/KeyExchange.h"

#include "protocol/Message.h"

#include <botan/bigint.h>
#include <botan/kdf.h>
#include <botan/system_rng.h>

#include <exception>
#include <memory>

namespace brawl {
namespace {

// SRP names a user; a game has one code and no user, so both sides use this name.
constexpr const char* Identity = "brawlQuasar";
constexpr const char* Group = "modp/srp/2048";
constexpr const char* Hash = "SHA-256";
// Tells this key apart from any other the same secret could give.
constexpr const char* KeyLabel = "brawlQuasar encrypted link";

std::vector<std::uint8_t> BytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::string TextOf(const Botan::BigInt& value)
{
    const auto bytes = Botan::BigInt::encode_1363(value, KeyValueBytes);
    return {bytes.begin(), bytes.end()};
}

// The connection's key from the exchange's shared secret, bound to the salt of this exchange.
KeyExchange::Key Derive(const Botan::SymmetricKey& secret, const std::string& salt)
{
    const std::unique_ptr<Botan::KDF> hkdf = Botan::KDF::create_or_throw("HKDF(SHA-256)");
    const auto key = hkdf->derive_key(KeyExchange::KeyBytes, secret.bits_of(), salt, KeyLabel);
    return {key.begin(), key.end()};
}

}  // namespace

KeyExchange::KeyExchange(const std::string& code)
{
    Botan::System_RNG random;
    const auto salt = random.random_vec(KeySaltBytes);
    salt_.assign(salt.begin(), salt.end());
    const Botan::BigInt verifier =
        Botan::generate_srp6_verifier(Identity, code, BytesOf(salt_), Group, Hash);
    offer_ = salt_ + TextOf(session_.step1(verifier, Group, Hash, random));
}

const std::string& KeyExchange::Offer() const
{
    return offer_;
}

std::optional<KeyExchange::Key> KeyExchange::Finish(const std::string& answer)
{
    const Botan::BigInt a = Botan::BigInt::decode(BytesOf(answer));
    try {
        return Derive(session_.step2(a), salt_);
    } catch (const std::exception&) {
        // Botan refuses A that is 0 modulo the prime (or not below it).
        return std::nullopt;
    }
}

std::optional<KeyExchange::Answer> KeyExchange::Respond(const std::string& code,
                                                        const std::string& offer)
{
    const std::string salt = offer.substr(0, KeySaltBytes);
    const Botan::BigInt b = Botan::BigInt::decode(BytesOf(offer.substr(KeySaltBytes)));
    Botan::System_RNG random;
    try {
        const auto [a, secret] =
            Botan::srp6_client_agree(Identity, code, Group, Hash, BytesOf(salt), b, random);
        return Answer{TextOf(a), Derive(secret, salt)};
    } catch (const std::exception&) {
        // Botan refuses B that is 0 modulo the prime (or not below it).
        return std::nullopt;
    }
}

}  // namespace brawl
