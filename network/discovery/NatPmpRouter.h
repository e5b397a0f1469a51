#pragma once

#include "network/discovery/Router.h"

namespace brawl {

// Forwards a port through NAT-PMP (libnatpmp), asked of the default gateway: its public
// address, then the mapping, each answer waited for at most a couple of seconds (the library's
// own retries would go on for a minute). The router keeps the mapping for a day at most, or
// until Close removes it.
class NatPmpRouter final : public Router {
public:
    ~NatPmpRouter() override;

    Answer Open(std::uint16_t port, std::string& address, std::uint16_t& publicPort,
                std::string& why) override;
    void Close() override;

private:
    std::uint16_t mapped_ = 0;  // the local port forwarded; 0 when none
};

}  // namespace brawl
