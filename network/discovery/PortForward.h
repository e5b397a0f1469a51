#pragma once

#include <cstdint>
#include <string>

namespace brawl {

// What the router answered, always from the event loop, never from inside a call of the port
// forward itself; exactly one of the two is called.
class ForwardEvents {
public:
    virtual ~ForwardEvents() = default;
    // The router forwards `port` at its public address `address` to this machine's port: a
    // guest elsewhere on the internet connects there.
    virtual void Opened(const std::string& address, std::uint16_t port) = 0;
    // The router did not forward the port, and why, in words for a player ("the router did not
    // answer to UPnP or NAT-PMP").
    virtual void Refused(const std::string& why) = 0;
};

// A port forwarded on the router to this machine, asked for by UPnP IGD and, when no router
// answers that, by NAT-PMP. Asking starts when the object is made and runs on a thread of its
// own, so the window never waits for the router; the forward is removed when the object is
// destroyed, which waits a few seconds at most for the router.
class PortForward {
public:
    virtual ~PortForward() = default;
};

}  // namespace brawl
