#pragma once

#include "network/discovery/PortForward.h"
#include "network/discovery/Router.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace brawl {

// Asks the routers in turn (UPnP first, then NAT-PMP) on a thread of its own and reports the
// first forward, or every refusal, from the event loop. Destroying it waits for that thread,
// then removes the forward.
class RouterForward final : public PortForward {
public:
    // Starts asking `routers`, in order, for `port`.
    RouterForward(ForwardEvents& events, std::uint16_t port,
                  std::vector<std::unique_ptr<Router>> routers);
    ~RouterForward() override;

    // A forward through UPnP, then NAT-PMP, for the network module's table.
    static std::unique_ptr<PortForward> Make(ForwardEvents& events, std::uint16_t port);

private:
    void Ask(std::uint16_t port);

    ForwardEvents& events_;
    std::vector<std::unique_ptr<Router>> routers_;
    Router* opened_ = nullptr;  // the router that forwarded the port, written by the thread
    QObject context_;           // lives in the event loop's thread: the answers are posted to it
    std::thread asking_;
};

}  // namespace brawl
