#pragma once

#include <string>
#include <vector>

namespace brawl {

// The DNS-SD text record of an announced game: one "key=value" string per fact.
//   protocol=1         the protocol version (a guest of another one cannot join)
//   version=0.7.0.2    the program's version text
//   seat=free|taken    whether the guest's seat is free
struct ServiceText {
    int protocol = 0;
    std::string program;
    bool seatFree = false;

    // The record's strings, in the order above.
    std::vector<std::string> Encode() const;
    // Reads a record as another host announced it. Keys are matched in any case and the first
    // of a repeated key counts (RFC 6763, 6.4); a missing or unreadable protocol reads as 0, a
    // seat that is not "free" as taken, so that a record of unknown shape is never joinable.
    static ServiceText Decode(const std::vector<std::string>& strings);
};

}  // namespace brawl
