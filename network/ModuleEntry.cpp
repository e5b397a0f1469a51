// The network module's one exported symbol: the table of what it makes. Everything else in the
// module stays hidden, so the game's own copies of the protocol and Qt's symbols never mix with
// the module's.
#include "network/discovery/AvahiBrowser.h"
#include "network/discovery/AvahiPublisher.h"
#include "network/discovery/RouterForward.h"
#include "network/link/TcpGuestLink.h"
#include "network/link/TcpHostLink.h"
#include "network/NetworkModule.h"

#include <botan/system_rng.h>

namespace brawl {
namespace {

std::unique_ptr<HostLink> MakeHost(HostLinkEvents& events, const std::string& program)
{
    return std::make_unique<TcpHostLink>(events, program);
}

std::unique_ptr<GuestLink> MakeGuest(GuestLinkEvents& events, const std::string& program)
{
    return std::make_unique<TcpGuestLink>(events, program);
}

std::string SecretBytes(std::size_t count)
{
    const auto bytes = Botan::System_RNG().random_vec(count);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const NetworkModule* brawl_network_module()
{
    static const NetworkModule module{.MakeHost = MakeHost,
                                      .MakeGuest = MakeGuest,
                                      .SecretBytes = SecretBytes,
                                      .MakePublisher = &AvahiPublisher::Make,
                                      .MakeBrowser = &AvahiBrowser::Make,
                                      .MakeForward = &RouterForward::Make};
    return &module;
}

}  // namespace brawl
