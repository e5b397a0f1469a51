#pragma once

#include "protocol/Message.h"
#include "protocol/Reason.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace brawl {

// One whole frame for `message`: the 16-bit big-endian length, the kind, the fields.
// Throws std::invalid_argument when a field breaks its rule (a number out of range, a text too
// long or not UTF-8): the program's own messages always keep them, so that is a fault of ours,
// and a frame the other side would refuse is never sent.
std::vector<std::uint8_t> EncodeFrame(const Message& message);

// The message in one frame's bytes after the length prefix, or why it cannot be read: an
// unknown kind, a field cut short, bytes left over, a number out of range, a text too long or
// not UTF-8.
std::variant<Message, Fault> DecodePayload(std::span<const std::uint8_t> payload);

// `text` cut to at most `bytes` bytes without splitting a UTF-8 sequence.
std::string CutUtf8(const std::string& text, std::size_t bytes);

}  // namespace brawl
