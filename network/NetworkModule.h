#pragma once

#include "network/link/GuestLink.h"
#include "network/link/HostLink.h"
#include "network/link/LinkEvents.h"

#include <cstddef>
#include <memory>
#include <string>

namespace brawl {

// The network game's sockets, encryption and discovery, in a library of their own that the game
// loads only when a player asks for a network game: Qt's network module and the cryptography
// library bring a dozen libraries that would otherwise load with every start.
struct NetworkModule {
    // The module, loaded and its functions found the first time; null when it cannot be (then
    // `error` says why).
    static const NetworkModule* Get(std::string& error);

    // A host's listening socket; `program` is the program's version text, for the version check.
    std::unique_ptr<HostLink> (*MakeHost)(HostLinkEvents& events, const std::string& program);
    std::unique_ptr<GuestLink> (*MakeGuest)(GuestLinkEvents& events, const std::string& program);
    // `count` bytes from the system's cryptographic random source.
    std::string (*SecretBytes)(std::size_t count);
};

// The module's one exported symbol: its table of functions.
extern "C" const NetworkModule* brawl_network_module();

}  // namespace brawl
