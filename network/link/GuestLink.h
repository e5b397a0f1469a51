#pragma once

#include "protocol/Links.h"

#include <cstdint>
#include <string>

namespace brawl {

// A guest's connection to a hosted game: it says its version, proves it knows the join code by a
// password-authenticated key exchange and then carries the game's frames encrypted. Events go to
// the GuestLinkEvents given at creation; a link that opens is known by LinkId 1.
class GuestLink : public Links {
public:
    // Connects to `host` (a name, an IPv4 or IPv6 address) at `port` with the join code `code`
    // (letters in any case; spaces and dashes ignored). Called at most once.
    virtual void Connect(const std::string& host, std::uint16_t port, const std::string& code) = 0;
};

}  // namespace brawl
