#pragma once

#include "protocol/Links.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brawl {

// A hosted game's listening socket and its connections. Each connection first says its version
// (another protocol version is turned away with both versions named), then proves it knows the
// join code by a password-authenticated key exchange, one guess per connection; its link then
// opens, encrypted and authenticated with the exchange's key. After WrongCodesPerCode wrong
// codes the join code is replaced. Events go to the HostLinkEvents given at creation.
class HostLink : public Links {
public:
    static constexpr int WrongCodesPerCode = 3;

    // Listens on every address of the machine at `port` (0: any free port). Returns false, with
    // what went wrong in `error` ("port 47360 is in use"), when it cannot.
    virtual bool Listen(std::uint16_t port, std::string& error) = 0;
    // The port listened on; 0 before Listen.
    virtual std::uint16_t Port() const = 0;
    // The join code a guest must type: six letters and digits, shown as "7KQ-M4D".
    virtual std::string Code() const = 0;
    // The machine's own addresses a guest may reach it at, the most useful first.
    virtual std::vector<std::string> Addresses() const = 0;
};

}  // namespace brawl
