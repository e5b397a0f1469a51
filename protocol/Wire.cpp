/*
 * Turns Messages into length-prefixed frames, and frame payloads back into Messages. Both
 * directions are driven by the MessageRule of each kind: its fields in order, each with a type and
 * an allowed range. Numbers are big-endian at the width their type gives; text and key fields
 * carry a 2-byte byte count first, while token fields have a fixed size and no prefix. Encoding
 * throws on a field that breaks its rule, while decoding returns a Fault whose detail names the
 * field.
 */
#include "protocol/Wire.h"

#include <stdexcept>
#include <string>

namespace brawl {
namespace {

constexpr std::size_t WidthOf(FieldType type)
{
    switch (type) {
    case FieldType::Uint8:
        return 1;
    case FieldType::Int16:
    case FieldType::Uint16:
    case FieldType::Text:  // its byte count
    case FieldType::Key:
        return 2;
    case FieldType::Uint32:
        return 4;
    case FieldType::Token:
        return TokenBytes;
    }
    return 0;
}

std::string FieldName(const MessageRule& rule, std::size_t field)
{
    // Counts fields from 1, so the first field of a rule reads "<name> field 1".
    return std::string(rule.name) + " field " + std::to_string(field + 1);
}

void Put(std::vector<std::uint8_t>& out, std::uint64_t value, std::size_t width)
{
    // Writes the lowest `width` bytes, most significant first: 0x0102 at width 2 gives 0x01, 0x02,
    // and any higher bytes are dropped.
    for (std::size_t shift = width; shift-- > 0;) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * shift)));
    }
}

std::span<const std::uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Reads a payload front to back; every read checks that the bytes are there.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes)
        : bytes_(bytes)
    {}

    // Every read in DecodePayload is checked with Has first, so at_ never passes the end and the
    // subtraction cannot wrap.
    bool Has(std::size_t count) const { return bytes_.size() - at_ >= count; }
    std::size_t Left() const { return bytes_.size() - at_; }
    std::uint64_t Unsigned(std::size_t width)
    {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            value = value << 8 | bytes_[at_++];
        }
        return value;
    }
    std::span<const std::uint8_t> Take(std::size_t count)
    {
        const auto taken = bytes_.subspan(at_, count);
        at_ += count;
        return taken;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// Whether `text` is well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::span<const std::uint8_t> text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const std::uint8_t lead = text[i];
        std::size_t extra = 0;
        std::uint32_t point = 0;
        std::uint32_t lowest = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            point = lead & 0x1Fu;
            lowest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            point = lead & 0x0Fu;
            lowest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            point = lead & 0x07u;
            lowest = 0x10000;
        } else {
            return false;
        }
        // The sequence needs `extra` bytes after the lead. A three-byte lead with only one byte
        // left fails here instead of reading past the end.
        if (text.size() - i <= extra) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const std::uint8_t next = text[i + k];
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            point = point << 6 | (next & 0x3Fu);
        }
        // Overlong forms fail against the smallest point each length may hold: C0 80 decodes to 0,
        // which is below 0x80.
        if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

// Whether `bytes` may be the text, token or key bytes of a field of rule `want`.
bool Fits(const FieldRule& want, std::span<const std::uint8_t> bytes)
{
    switch (want.type) {
    case FieldType::Token:
        // Tokens carry no length on the wire, so only the exact size can be written.
        return bytes.size() == TokenBytes;
    case FieldType::Key:
        return static_cast<std::int64_t>(bytes.size()) >= want.lowest &&
               static_cast<std::int64_t>(bytes.size()) <= want.highest;
    default:
        // Text fields: at most `highest` bytes, and well-formed UTF-8.
        return bytes.size() <= static_cast<std::size_t>(want.highest) && IsUtf8(bytes);
    }
}

}  // namespace

std::string CutUtf8(const std::string& text, std::size_t bytes)
{
    if (text.size() <= bytes) {
        return text;
    }
    // text[bytes] is the first byte cut off. While it is a continuation byte, the cut falls inside
    // a sequence, so move back to that sequence's lead: "aé" (61 C3 A9) cut at 2 gives "a".
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) {
        --bytes;
    }
    return text.substr(0, bytes);
}

std::vector<std::uint8_t> EncodeFrame(const Message& message)
{
    const MessageRule& rule = RuleOf(message.kind);
    // The first two bytes hold the length, filled in once the frame is complete.
    std::vector<std::uint8_t> frame{0, 0, static_cast<std::uint8_t>(message.kind)};
    std::size_t number = 0;
    for (std::size_t field = 0; field < rule.fieldCount; ++field) {
        const FieldRule& want = rule.fields[field];
        if (want.type == FieldType::Text || want.type == FieldType::Token ||
            want.type == FieldType::Key) {
            // Every text, token or key field takes its bytes from the message's one text.
            const auto bytes = Bytes(message.text);
            if (!Fits(want, bytes)) {
                throw std::invalid_argument(FieldName(rule, field) + ": text breaks its rule");
            }
            if (want.type != FieldType::Token) {
                Put(frame, bytes.size(), 2);
            }
            frame.insert(frame.end(), bytes.begin(), bytes.end());
            continue;
        }
        // Numbers are consumed in order by the numeric fields alone, skipping text-like ones, so
        // numbers[0] goes to the first numeric field.
        const std::int64_t value = message.numbers[number++];
        if (value < want.lowest || value > want.highest) {
            throw std::invalid_argument(FieldName(rule, field) +
                                        " out of range: " + std::to_string(value));
        }
        Put(frame, static_cast<std::uint64_t>(value), WidthOf(want.type));
    }
    // The length counts the kind byte and the fields but not its own two bytes: a kind with one
    // Uint8 field gives 00 02, kind, value.
    const std::size_t length = frame.size() - 2;
    frame[0] = static_cast<std::uint8_t>(length >> 8);
    frame[1] = static_cast<std::uint8_t>(length);
    return frame;
}

std::variant<Message, Fault> DecodePayload(std::span<const std::uint8_t> payload)
{
    if (payload.empty()) {
        return Fault{Reason::Malformed, "an empty frame"};
    }
    // A null rule means the byte names no kind this version knows.
    const MessageRule* rule = RuleOf(payload[0]);
    if (rule == nullptr) {
        return Fault{Reason::UnknownMessage, "message kind " + std::to_string(payload[0])};
    }
    Reader in(payload.subspan(1));
    Message message{rule->kind, {}, {}};
    std::size_t number = 0;
    for (std::size_t field = 0; field < rule->fieldCount; ++field) {
        const FieldRule& want = rule->fields[field];
        // For text and key fields this is the 2-byte byte count; a token is read whole at its
        // fixed size.
        const std::size_t width = WidthOf(want.type);
        if (!in.Has(width)) {
            return Fault{Reason::Malformed, FieldName(*rule, field) + " cut short"};
        }
        if (want.type == FieldType::Token) {
            const auto token = in.Take(width);
            message.text.assign(token.begin(), token.end());
            continue;
        }
        const std::uint64_t raw = in.Unsigned(width);
        if (want.type == FieldType::Text || want.type == FieldType::Key) {
            // The count is checked against the field's range before its bytes are looked for. A
            // count that is too big is therefore OutOfRange even when the frame also ends early.
            if (raw < static_cast<std::uint64_t>(want.lowest) ||
                raw > static_cast<std::uint64_t>(want.highest)) {
                return Fault{Reason::OutOfRange, FieldName(*rule, field) + " of " +
                                                     std::to_string(raw) + " bytes, not " +
                                                     std::to_string(want.lowest) + " to " +
                                                     std::to_string(want.highest)};
            }
            if (!in.Has(raw)) {
                return Fault{Reason::Malformed, FieldName(*rule, field) + " cut short"};
            }
            const auto text = in.Take(raw);
            if (want.type == FieldType::Text && !IsUtf8(text)) {
                return Fault{Reason::Malformed, FieldName(*rule, field) + " is not UTF-8"};
            }
            message.text.assign(text.begin(), text.end());
            continue;
        }
        // Int16 fields are sign-extended: raw 0xFFFF becomes -1 before the range check.
        const std::int64_t value = want.type == FieldType::Int16
                                       ? static_cast<std::int16_t>(static_cast<std::uint16_t>(raw))
                                       : static_cast<std::int64_t>(raw);
        if (value < want.lowest || value > want.highest) {
            return Fault{Reason::OutOfRange,
                         FieldName(*rule, field) + " is " + std::to_string(value) + ", not " +
                             std::to_string(want.lowest) + " to " + std::to_string(want.highest)};
        }
        message.numbers[number++] = value;
    }
    // Every field has been read but bytes remain, so the frame is longer than its kind allows.
    if (in.Left() != 0) {
        return Fault{Reason::Malformed,
                     std::to_string(in.Left()) + " bytes after the end of " + rule->name};
    }
    return message;
}

}  // namespace brawl
