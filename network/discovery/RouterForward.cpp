/*
 * Tries each Router in turn on a thread started at construction; the first that opens is kept in
 * opened_ and reported, otherwise every reason is reported as one refusal. Both reports are queued
 * to context_, so ForwardEvents hears them in the event loop, never on the asking thread.
 */
#include "network/discovery/RouterForward.h"

#include "network/discovery/NatPmpRouter.h"
#include "network/discovery/UpnpRouter.h"

#include <QMetaObject>

#include <string>
#include <utility>

namespace brawl {

// The thread starts in the initializer list, so asking_ must stay declared after routers_ and
// context_, which Ask uses at once.
RouterForward::RouterForward(ForwardEvents& events, std::uint16_t port,
                             std::vector<std::unique_ptr<Router>> routers)
    : events_(events),
      routers_(std::move(routers)),
      asking_([this, port] { Ask(port); })
{}

RouterForward::~RouterForward()
{
    // Joining first makes opened_ final before it is read, and no Open is still running when Close
    // runs.
    asking_.join();
    if (opened_ != nullptr)
        opened_->Close();
}

std::unique_ptr<PortForward> RouterForward::Make(ForwardEvents& events, std::uint16_t port)
{
    std::vector<std::unique_ptr<Router>> routers;
    routers.push_back(std::make_unique<UpnpRouter>());
    routers.push_back(std::make_unique<NatPmpRouter>());
    return std::make_unique<RouterForward>(events, port, std::move(routers));
}

void RouterForward::Ask(std::uint16_t port)
{
    std::string refusals;
    bool answered = false;
    for (const auto& router : routers_) {
        std::string address;
        std::uint16_t publicPort = 0;
        std::string why;
        const Router::Answer answer = router->Open(port, address, publicPort, why);
        if (answer == Router::Answer::Opened) {
            opened_ = router.get();
            QMetaObject::invokeMethod(
                &context_, [this, address, publicPort] { events_.Opened(address, publicPort); },
                Qt::QueuedConnection);
            return;
        }
        answered = answered || answer == Router::Answer::Refused;
        // Each reason is appended, a NoAnswer's too, but the list is used only when some router
        // refused: with UPnP refusing and NAT-PMP silent, both phrases appear, joined by "; ".
        refusals += (refusals.empty() ? "" : "; ") + why;
    }
    const std::string why =
        answered ? "the router did not forward port " + std::to_string(port) + ": " + refusals
                 : "the router did not answer to UPnP or NAT-PMP";
    QMetaObject::invokeMethod(
        &context_, [this, why] { events_.Refused(why); }, Qt::QueuedConnection);
}

}  // namespace brawl
