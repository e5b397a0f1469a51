/*
 * Splits a byte stream into frames, each a two-byte big-endian length followed by that many
 * payload bytes, using a small state machine. header_ fills one byte at a time, then payload_
 * fills up to length_. The payload is then decoded and the header count reset. All of this state
 * lives in members, so a frame may be split anywhere between Feed calls.
 */
#include "protocol/FrameReader.h"

#include "protocol/Wire.h"

#include <algorithm>
#include <string>
#include <variant>

namespace brawl {

std::optional<Fault> FrameReader::Feed(std::span<const std::uint8_t> bytes,
                                       std::vector<Message>& messages)
{
    while (!fault_ && !bytes.empty()) {
        if (headerRead_ < header_.size()) {
            header_[headerRead_++] = bytes.front();
            bytes = bytes.subspan(1);
            if (headerRead_ < header_.size()) {
                continue;
            }
            // Big-endian: header bytes 0x01 0x2C give a length of 300.
            length_ = static_cast<std::size_t>(header_[0]) << 8 | header_[1];
            payloadRead_ = 0;
            // Checked before any payload byte is copied, so copies into payload_ stay within its
            // fixed size.
            if (length_ > MaxFrameBytes) {
                fault_ = Fault{Reason::Oversized, "a frame of " + std::to_string(length_) +
                                                      " bytes, at most " +
                                                      std::to_string(MaxFrameBytes)};
                break;
            }
        }
        const std::size_t take = std::min(length_ - payloadRead_, bytes.size());
        std::copy_n(bytes.begin(), take,
                    payload_.begin() + static_cast<std::ptrdiff_t>(payloadRead_));
        payloadRead_ += take;
        bytes = bytes.subspan(take);
        // The bytes ran out mid-payload; the position carries over to the next Feed.
        if (payloadRead_ < length_) {
            break;
        }
        // Reset before decoding, so MidFrame reports false once a frame is complete, even one that
        // fails to decode. A zero length decodes an empty payload at once.
        headerRead_ = 0;
        auto decoded = DecodePayload(std::span(payload_).first(length_));
        if (auto* fault = std::get_if<Fault>(&decoded)) {
            fault_ = std::move(*fault);
        } else {
            messages.push_back(std::move(std::get<Message>(decoded)));
        }
    }
    return fault_;
}

bool FrameReader::MidFrame() const
{
    return headerRead_ > 0;
}

}  // namespace brawl
