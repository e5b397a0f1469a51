#pragma once

#include "protocol/Message.h"
#include "protocol/Reason.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace brawl {

// Cuts the bytes of one link into frames and decodes them. Bytes may come in pieces of any size,
// one at a time included; a frame is held in a fixed buffer of MaxFrameBytes, so the other side
// never makes it allocate more. The first fault (a length over the limit, a frame that cannot be
// decoded) ends the link: the reader keeps it and reads nothing more.
class FrameReader {
public:
    // Reads `bytes` and appends every message they complete to `messages`, in order. Returns the
    // fault that stopped the reading, now or before; the messages before it still count.
    std::optional<Fault> Feed(std::span<const std::uint8_t> bytes, std::vector<Message>& messages);
    // Whether a frame has begun and not ended: a link that closes now was cut short.
    bool MidFrame() const;

private:
    std::array<std::uint8_t, 2> header_{};
    std::size_t headerRead_ = 0;
    std::array<std::uint8_t, MaxFrameBytes> payload_{};
    std::size_t length_ = 0;
    std::size_t payloadRead_ = 0;
    std::optional<Fault> fault_;
};

}  // namespace brawl
