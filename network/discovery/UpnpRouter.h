#pragma once

#include "network/discovery/Router.h"

#include <miniupnpc/miniupnpc.h>

namespace brawl {

// Forwards a port through the router's UPnP Internet Gateway Device (libminiupnpc): finds the
// gateway by SSDP, asks its public address, then adds the mapping to this machine's address on
// the gateway's network; the mapping is permanent until Close removes it.
class UpnpRouter final : public Router {
public:
    ~UpnpRouter() override;

    Answer Open(std::uint16_t port, std::string& address, std::uint16_t& publicPort,
                std::string& why) override;
    void Close() override;

private:
    UPNPUrls urls_{};
    IGDdatas gateway_{};
    bool found_ = false;        // urls_ hold a gateway's addresses
    std::uint16_t mapped_ = 0;  // the public port forwarded; 0 when none
};

}  // namespace brawl
