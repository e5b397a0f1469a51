#pragma once

#include <cstdint>
#include <string>

namespace brawl {

// One way of asking the router for a forwarded port. Its calls block, each for a few seconds at
// most, so they are made off the event loop.
class Router {
public:
    // How the router answered Open.
    enum class Answer {
        Opened,    // the port is forwarded
        Refused,   // a router answered, and not with a forward
        NoAnswer,  // no router answered this way of asking
    };

    virtual ~Router() = default;
    // Asks for TCP `port` on the router's public address to reach `port` on this machine. On
    // Opened, `address` and `publicPort` say where; otherwise `why` says what happened, as a
    // phrase ("the router refused: ConflictInMappingEntry").
    virtual Answer Open(std::uint16_t port, std::string& address, std::uint16_t& publicPort,
                        std::string& why) = 0;
    // Removes the forward Open made; nothing when it made none.
    virtual void Close() = 0;
};

}  // namespace brawl
