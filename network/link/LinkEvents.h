#pragma once

#include "protocol/Links.h"
#include "protocol/Reason.h"

#include <cstdint>
#include <span>
#include <string>

namespace brawl {

// What a host's or guest's connections tell the game, always from the event loop (a socket's
// callback): the caller must not run a modal loop inside these calls, and hands anything that
// may open a message box to the event loop (MessageBox::RunFromEventLoop). Nor may it destroy the
// link that calls: the socket is still inside its own callback; leave that to the event loop
// too (a queued call, deleteLater of the object that owns the link).
class LinkEvents {
public:
    virtual ~LinkEvents() = default;
    // `link` has passed the version check and the join code, and is encrypted: from now on it
    // carries the game's frames.
    virtual void Opened(LinkId link) = 0;
    // Bytes the other side sent on an open link, in order, in pieces of any size.
    virtual void Received(LinkId link, std::span<const std::uint8_t> bytes) = 0;
    // An open link broke or the other side closed it. Not called for a link the game closed.
    virtual void Closed(LinkId link) = 0;
};

// A host's connections beside the open links: the ones turned away before they opened.
class HostLinkEvents : public LinkEvents {
public:
    // A connection was turned away before it opened, and why: a wrong code, another version, too
    // many connections at once, or it did not finish its handshake in time.
    virtual void TurnedAway(const Fault& why) = 0;
    // Too many wrong codes were tried with the code shown: it was replaced by `code`.
    virtual void CodeChanged(const std::string& code) = 0;
};

// A guest's connection beside its open link: the one that never opened.
class GuestLinkEvents : public LinkEvents {
public:
    // The connection did not open, and why: the host was not reached or refused, the code was
    // wrong, the versions differ (the detail names both), or a step took too long (the detail
    // says which).
    virtual void Failed(const Fault& why) = 0;
};

}  // namespace brawl
