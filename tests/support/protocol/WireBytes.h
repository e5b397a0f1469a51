#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace brawl {

// Bytes as a link carries them, for the tests that write to it at the level of the frames.
using Bytes = std::vector<std::uint8_t>;

// A frame made by hand, right or wrong: the two-byte length prefix of `payload`, then `payload`
// as given.
inline Bytes RawFrame(std::initializer_list<std::uint8_t> payload)
{
    Bytes frame{static_cast<std::uint8_t>(payload.size() >> 8),
                static_cast<std::uint8_t>(payload.size())};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

// The parts one after another, to be written in one piece.
inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

}  // namespace brawl
