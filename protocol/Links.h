#pragma once

#include <cstdint>
#include <vector>

namespace brawl {

// The connections of a network game as a session sees them, implemented over the sockets. A
// link is known by the number its owner gave it when it opened.
using LinkId = std::uint64_t;

class Links {
public:
    virtual ~Links() = default;
    // Writes one whole frame to `link`, after everything sent to it before.
    virtual void Send(LinkId link, const std::vector<std::uint8_t>& frame) = 0;
    // Closes `link` once what was sent to it has been written; the session neither sends to it
    // nor reads from it again.
    virtual void Close(LinkId link) = 0;
};

}  // namespace brawl
