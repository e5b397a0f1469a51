#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace brawl {

// The SHA-256 digest of `bytes` as 64 lower-case hexadecimal digits, as sha256sum prints it.
std::string Sha256(std::span<const std::uint8_t> bytes);

}  // namespace brawl
