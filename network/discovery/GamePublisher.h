#pragma once

#include <string>

namespace brawl {

// What a published game tells its host's window, always from the event loop, never from inside
// a call of the publisher itself.
class PublisherEvents {
public:
    virtual ~PublisherEvents() = default;
    // The game is announced on the local network under `name` (the host's name, or, where
    // another game already has that name, the name with " #2" and so on added).
    virtual void Published(const std::string& name) = 0;
    // The game is not announced, and why, in words for a player ("the Avahi service is not
    // running"). Guests can still join by typing the address; nothing is tried again.
    virtual void NotPublished(const std::string& why) = 0;
};

// A hosted game announced on the local network by DNS-SD, so that guests on the same network
// see it in their list. It starts announcing when made and withdraws the announcement when
// destroyed; the announcement says the protocol version, the program's version and whether
// the guest's seat is free.
class GamePublisher {
public:
    virtual ~GamePublisher() = default;
    // Tells the network whether the guest's seat is free (it is when the publisher is made).
    // Guests' lists show the change within a second or two.
    virtual void SetSeatFree(bool free) = 0;
};

}  // namespace brawl
