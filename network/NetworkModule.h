#pragma once

#include "network/discovery/GameBrowser.h"
#include "network/discovery/GamePublisher.h"
#include "network/discovery/PortForward.h"
#include "network/link/GuestLink.h"
#include "network/link/HostLink.h"
#include "network/link/LinkEvents.h"

#include <cstddef>
#include <cstdint>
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
    // The hosted game listening on `port` announced on the local network until the publisher
    // goes; `program` is the program's version text, announced beside the protocol version.
    std::unique_ptr<GamePublisher> (*MakePublisher)(PublisherEvents& events, std::uint16_t port,
                                                    const std::string& program);
    // The games announced on the local network, listed until the browser goes.
    std::unique_ptr<GameBrowser> (*MakeBrowser)(BrowserEvents& events);
    // `port` forwarded on the router to this machine until the forward goes; ask only when the
    // player asks for it.
    std::unique_ptr<PortForward> (*MakeForward)(ForwardEvents& events, std::uint16_t port);
};

// The module's one exported symbol: its table of functions.
extern "C" const NetworkModule* brawl_network_module();

}  // namespace brawl
