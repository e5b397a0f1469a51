#pragma once

#include <cstdint>
#include <string>

namespace brawl {

// A game announced on the local network, as a guest's list shows it.
struct FoundGame {
    // Stands for the game until it is lost; never reused by the same browser.
    std::uint32_t id = 0;
    // The name it is announced under: the host's name ("brawlQuasar on den-pc").
    std::string name;
    // Where to connect: an IPv4 address when the host has one, else an IPv6 address, with its
    // interface ("fe80::1%eth0") when it is a link-local one.
    std::string address;
    std::uint16_t port = 0;
    // The host's protocol version; 0 when its announcement says none that can be read.
    int protocol = 0;
    // The host's program version text, as announced (may be empty).
    std::string program;
    bool seatFree = false;
    // Whether its protocol version is this program's: only then can a guest join.
    bool ours = false;
};

// What a browser tells the join page, always from the event loop, never from inside a call of
// the browser itself.
class BrowserEvents {
public:
    virtual ~BrowserEvents() = default;
    // A game appeared, or one already shown (the same id) changed: its seat, its address.
    virtual void GameFound(const FoundGame& game) = 0;
    // The game with `id` is no longer announced (its host ended it or left the network).
    virtual void GameLost(std::uint32_t id) = 0;
    // Games cannot be listed, and why, in a sentence for a player ("Games on this network cannot
    // be found automatically: the Avahi service is not running."). Nothing more is reported.
    virtual void Unavailable(const std::string& why) = 0;
};

// The games announced on the local network, listed live from when the browser is made until it
// is destroyed.
class GameBrowser {
public:
    virtual ~GameBrowser() = default;
};

}  // namespace brawl
