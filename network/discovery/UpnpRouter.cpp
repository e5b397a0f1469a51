#include "network/discovery/UpnpRouter.h"

#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>

#include <string>

namespace brawl {

namespace {

// How long the gateway's answers to the search are waited for.
constexpr int SearchMilliseconds = 2000;
// Hops the search's multicast may take: a router is on this machine's own network.
constexpr unsigned char SearchTtl = 2;
// What the router's table shows for the forward.
constexpr const char* Description = "brawlQuasar";

std::string Words(int code)
{
    const char* text = strupnperror(code);
    return text != nullptr ? std::string(text) : "error " + std::to_string(code);
}

}  // namespace

UpnpRouter::~UpnpRouter()
{
    Close();
    if (found_)
        FreeUPNPUrls(&urls_);
}

Router::Answer UpnpRouter::Open(std::uint16_t port, std::string& address, std::uint16_t& publicPort,
                                std::string& why)
{
    int error = 0;
    UPNPDev* devices = upnpDiscover(SearchMilliseconds, nullptr, nullptr, UPNP_LOCAL_PORT_ANY, 0,
                                    SearchTtl, &error);
    if (devices == nullptr) {
        why = "no router answered to UPnP";
        return Answer::NoAnswer;
    }
    char local[64] = {};
    // The gateway's verdict; in both versions 1 is a connected gateway. Later versions also
    // tell a connected gateway whose own public address is a private one (2), behind which the
    // forward still works on this router.
#if MINIUPNPC_API_VERSION >= 18
    char wide[64] = {};
    const int verdict =
        UPNP_GetValidIGD(devices, &urls_, &gateway_, local, sizeof local, wide, sizeof wide);
    const bool connected = verdict == 1 || verdict == 2;
#else
    const int verdict = UPNP_GetValidIGD(devices, &urls_, &gateway_, local, sizeof local);
    const bool connected = verdict == 1;
#endif
    freeUPNPDevlist(devices);
    found_ = verdict != 0;
    if (!connected) {
        why =
            verdict == 0 ? "no UPnP router answered" : "the UPnP device is not a connected router";
        return verdict == 0 ? Answer::NoAnswer : Answer::Refused;
    }
    char external[40] = {};
    error = UPNP_GetExternalIPAddress(urls_.controlURL, gateway_.first.servicetype, external);
    if (error != UPNPCOMMAND_SUCCESS || external[0] == '\0') {
        why = "the UPnP router did not tell its public address (" + Words(error) + ")";
        return Answer::Refused;
    }
    const std::string text = std::to_string(port);
    error = UPNP_AddPortMapping(urls_.controlURL, gateway_.first.servicetype, text.c_str(),
                                text.c_str(), local, Description, "TCP", nullptr, "0");
    if (error != UPNPCOMMAND_SUCCESS) {
        why = "the UPnP router refused: " + Words(error);
        return Answer::Refused;
    }
    mapped_ = port;
    address = external;
    publicPort = port;
    return Answer::Opened;
}

void UpnpRouter::Close()
{
    if (mapped_ == 0)
        return;
    const std::string text = std::to_string(mapped_);
    UPNP_DeletePortMapping(urls_.controlURL, gateway_.first.servicetype, text.c_str(), "TCP",
                           nullptr);
    mapped_ = 0;
}

}  // namespace brawl
