/*
 * Tests the framing layer, where EncodeFrame turns a Message into bytes and FrameReader::Feed
 * rebuilds messages from bytes that may arrive in any split. Feed appends each complete message to
 * the caller's vector and returns an optional Fault holding a Reason and a detail text. The tests
 * check round trips at several piece sizes and exact byte layouts. They check that the encoder
 * refuses what the reader would refuse and that each kind of bad stream gives its Reason. They
 * also check that a reader stops for good after a fault, that MidFrame tracks partial frames, and
 * that CutUtf8 cuts only between characters.
 */
#include "protocol/Wire.h"
#include "protocol/FrameReader.h"
#include "tests/support/protocol/WireBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace brawl {
namespace {

// What one ReadAll run yields: every message decoded across all Feed calls, and the fault returned
// by the last call.
struct Read {
    std::vector<Message> messages;
    std::optional<Fault> fault;
};

// Feeds `bytes` to a fresh reader in pieces of `piece` bytes.
Read ReadAll(const Bytes& bytes, std::size_t piece)
{
    // A fresh reader for each call, so no partial frame or earlier fault carries over between
    // piece sizes.
    FrameReader reader;
    Read read;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        // The last piece may be short: 10 bytes in pieces of 7 are fed as 7, then 3.
        const std::size_t size = std::min(piece, bytes.size() - at);
        // Each Feed overwrites the fault. An earlier fault still shows here because a reader that
        // has faulted returns its fault again on every later Feed, as the test at the end of the
        // fault checks shows.
        read.fault = reader.Feed(std::span(bytes).subspan(at, size), read.messages);
    }
    return read;
}

// One message per field shape. It covers the largest four-byte number 4294967295, negative
// numbers, and an empty field list. It covers a 16-byte text whose length constructor keeps its
// leading NUL and high bytes, multibyte UTF-8 with CRLF, and a key text of exactly KeyValueBytes
// bytes ending in NUL.
const Message SomeOfEachField[] = {
    {MessageKind::Hello, {1}, "0.7.0.2"},
    {MessageKind::Closing, {static_cast<std::int64_t>(Reason::OutOfTurn)}, "move 3 too early"},
    {MessageKind::Rejoin, {}, std::string("\x00\xff\x10\x80 token of 16 b", 16)},
    {MessageKind::Move, {4294967295, 4}, {}},
    {MessageKind::Chosen, {2, -1}, {}},
    {MessageKind::SetPointsPictures, {2, 10, 1, 5}, {}},
    {MessageKind::SetTurnLight, {1, 0xFF0000}, {}},
    {MessageKind::AddHistory, {}, "Zoë used Punch on Ash for 25 HP Damage!\r\n"},
    {MessageKind::ClearHistory, {}, {}},
    {MessageKind::KeyAnswer, {}, std::string(KeyValueBytes - 1, '\xff') + '\0'},
    {MessageKind::Ready, {}, {}},
};

TEST(Frames, EveryMessageComesBackAsSentWhateverPiecesTheBytesArriveIn)
{
    Bytes stream;
    for (const Message& message : SomeOfEachField) {
        const Bytes frame = EncodeFrame(message);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    // Pieces of 1 split every length and number field, 2 and 7 cut frames at shifting points, and
    // the whole stream tests many frames in one Feed.
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{2}, std::size_t{7}, stream.size()}) {
        const Read read = ReadAll(stream, piece);
        // The streamed detail is only evaluated when the expectation fails, that is when fault
        // holds a value.
        EXPECT_FALSE(read.fault) << read.fault->detail;
        EXPECT_EQ(read.messages,
                  std::vector<Message>(std::begin(SomeOfEachField), std::end(SomeOfEachField)))
            << "pieces of " << piece;
    }
}

TEST(Frames, IntegersAreBigEndianAndTextsCarryTheirByteCount)
{
    // Layout: a two-byte big-endian length counting the kind byte and fields, then the kind, then
    // the fields. Here length 6 is 1 kind byte plus a 1-byte player plus a 4-byte colour.
    EXPECT_EQ(EncodeFrame({MessageKind::SetTurnLight, {2, 0x0000FF}, {}}),
              (Bytes{0, 6, 31, 2, 0, 0, 0, 0xFF}));
    // The -1 goes out as the 16-bit two's complement 0xFFFF, so length 4 is kind plus 1 plus 2
    // bytes.
    EXPECT_EQ(EncodeFrame({MessageKind::Chosen, {1, -1}, {}}), (Bytes{0, 4, 33, 1, 0xFF, 0xFF}));
    // 258 is 0x0102 in two bytes, and the text is a two-byte count followed by its bytes: 1 + 2 +
    // 2 + 2 = 7.
    EXPECT_EQ(EncodeFrame({MessageKind::Hello, {258}, "ab"}),
              (Bytes{0, 7, 1, 1, 2, 0, 2, 'a', 'b'}));
    const Bytes answer = EncodeFrame({MessageKind::KeyAnswer, {}, std::string(KeyValueBytes, 'A')});
    // The count 0x0100 shows KeyValueBytes is 256, and the frame length 0x0103 = 259 is 1 kind
    // byte + 2 count bytes + 256 key bytes.
    EXPECT_EQ(Bytes(answer.begin(), answer.begin() + 6), (Bytes{1, 3, 5, 1, 0, 'A'}));
}

TEST(Frames, TheEncoderRefusesAFieldTheOtherSideWouldRefuse)
{
    const Message broken[] = {
        {MessageKind::SetClockPictures, {0, 1, 1}, {}},
        {MessageKind::Move, {0, 5}, {}},
        {MessageKind::AddHistory, {}, std::string(MaxViewText + 1, 'x')},
        {MessageKind::AddHistory, {}, "\xC0\xAF"},
        {MessageKind::Welcome, {}, "short"},
        {MessageKind::KeyAnswer, {}, std::string(KeyValueBytes - 1, 'A')},
        {MessageKind::KeyOffer, {}, std::string(KeyValueBytes, 'B')},
    };
    for (const Message& message : broken) {
        // The kind's rule name labels a failure, since several entries share a kind.
        EXPECT_THROW(EncodeFrame(message), std::invalid_argument) << RuleOf(message.kind).name;
    }
}

// One bad input: a label for failure messages, the raw bytes, and the Reason the reader must
// report. The entry {0x04, 0x01} announces 1025 bytes and faults on the header alone, before any
// body arrives.
struct BadStream {
    const char* what;
    Bytes bytes;
    Reason reason;
};

// clang-format off
const BadStream BadStreams[] = {
    {"an empty frame", RawFrame({}), Reason::Malformed},
    {"an unknown kind", RawFrame({0}), Reason::UnknownMessage},
    {"another unknown kind", RawFrame({200, 1, 2}), Reason::UnknownMessage},
    {"a length over the limit", {0x04, 0x01}, Reason::Oversized},
    {"the largest length", {0xFF, 0xFF, 1, 2, 3}, Reason::Oversized},
    {"a number cut short", RawFrame({15, 0, 0, 0}), Reason::Malformed},
    {"a missing field", RawFrame({15, 0, 0, 0, 0}), Reason::Malformed},
    {"a text's count cut short", RawFrame({1, 0, 1, 0}), Reason::Malformed},
    {"a text shorter than its count", RawFrame({1, 0, 1, 0, 5, 'a', 'b'}), Reason::Malformed},
    {"a token cut short", RawFrame({11, 1, 2, 3}), Reason::Malformed},
    {"a byte after the last field", RawFrame({13, 0, 0, 0, 0, 9}), Reason::Malformed},
    {"a field after a message with none", RawFrame({3, 0}), Reason::Malformed},
    {"a move 0", RawFrame({15, 0, 0, 0, 0, 0}), Reason::OutOfRange},
    {"a move 5", RawFrame({15, 0, 0, 0, 0, 5}), Reason::OutOfRange},
    {"a fighter row 20", RawFrame({12, 0, 0, 0, 0, 0, 20}), Reason::OutOfRange},
    {"a fighter row -1 from the guest", RawFrame({12, 0, 0, 0, 0, 0xFF, 0xFF}), Reason::OutOfRange},
    {"a player 3", RawFrame({34, 3}), Reason::OutOfRange},
    {"a picture 0", RawFrame({30, 0, 1, 1}), Reason::OutOfRange},
    {"a picture 11", RawFrame({29, 1, 1, 1, 11}), Reason::OutOfRange},
    {"a flag 2", RawFrame({22, 2}), Reason::OutOfRange},
    {"a colour over 24 bits", RawFrame({31, 1, 1, 0, 0, 0}), Reason::OutOfRange},
    {"protocol version 0", RawFrame({1, 0, 0, 0, 0}), Reason::OutOfRange},
    {"an unknown reason", RawFrame({2, LastReason + 1, 0, 0}), Reason::OutOfRange},
    {"a text over its limit", RawFrame({1, 0, 1, 0, 65}), Reason::OutOfRange},
    {"a stray continuation byte", RawFrame({27, 0, 1, 0x80}), Reason::Malformed},
    {"an overlong slash", RawFrame({27, 0, 2, 0xC0, 0xAF}), Reason::Malformed},
    {"a surrogate", RawFrame({27, 0, 3, 0xED, 0xA0, 0x80}), Reason::Malformed},
    {"a code point over U+10FFFF", RawFrame({27, 0, 4, 0xF4, 0x90, 0x80, 0x80}), Reason::Malformed},
    {"a sequence cut by the text's end", RawFrame({27, 0, 2, 'a', 0xE2}), Reason::Malformed},
    {"a key's count under its size", RawFrame({5, 0, 255}), Reason::OutOfRange},
    {"a key's count over its size", RawFrame({5, 1, 1}), Reason::OutOfRange},
    {"a key shorter than its count", RawFrame({5, 1, 0, 7, 7}), Reason::Malformed},
    {"a bad frame after a good one", Concat({RawFrame({3}), RawFrame({99})}), Reason::UnknownMessage},
};
// clang-format on

TEST(Frames, AFrameThatCannotBeReadStopsTheLinkWithItsReason)
{
    for (const BadStream& bad : BadStreams) {
        // Each stream is fed byte by byte and all at once, so the fault must not depend on where
        // the bytes split.
        for (const std::size_t piece : {std::size_t{1}, bad.bytes.size()}) {
            const Read read = ReadAll(bad.bytes, piece);
            ASSERT_TRUE(read.fault) << bad.what;
            EXPECT_EQ(read.fault->reason, bad.reason) << bad.what << ": " << read.fault->detail;
            // A fault must explain itself: the Reason alone is not enough.
            EXPECT_FALSE(read.fault->detail.empty()) << bad.what;
        }
    }
}

TEST(Frames, MessagesBeforeAFaultCountAndNothingIsReadAfterIt)
{
    FrameReader reader;
    std::vector<Message> messages;
    // An Alive frame, an unknown kind 99, then another Alive that must never be decoded.
    const Bytes bytes = Concat({RawFrame({3}), RawFrame({99}), RawFrame({3})});
    ASSERT_TRUE(reader.Feed(bytes, messages));
    EXPECT_EQ(messages, (std::vector<Message>{{MessageKind::Alive, {}, {}}}));
    // Once faulted, the reader keeps returning UnknownMessage and decodes nothing more, even from
    // a good frame.
    const auto again = reader.Feed(RawFrame({3}), messages);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->reason, Reason::UnknownMessage);
    EXPECT_EQ(messages.size(), 1u);
}

TEST(Frames, TheReaderKnowsWhenALinkClosesInTheMiddleOfAFrame)
{
    FrameReader reader;
    std::vector<Message> messages;
    const Bytes frame = EncodeFrame({MessageKind::Start, {7}, {}});
    for (std::size_t i = 0; i < frame.size(); ++i) {
        // MidFrame is false before the first byte and true once any byte of an unfinished frame is
        // held, here for bytes 1 to the last.
        EXPECT_EQ(reader.MidFrame(), i > 0) << i;
        EXPECT_FALSE(reader.Feed(std::span(frame).subspan(i, 1), messages));
    }
    // The final byte completes the frame, so nothing is pending and a close now would not cut a
    // frame.
    EXPECT_FALSE(reader.MidFrame());
    EXPECT_EQ(messages, (std::vector<Message>{{MessageKind::Start, {7}, {}}}));
}

TEST(Frames, TheLongestTextsFitAFrameAndAreCutOnlyBetweenCharacters)
{
    const std::string longest(MaxViewText, 'x');
    // A text of MaxViewText bytes, fed byte by byte, still fits inside one frame's length limit.
    const Read read = ReadAll(EncodeFrame({MessageKind::ShowMessage, {}, longest}), 1);
    ASSERT_FALSE(read.fault);
    EXPECT_EQ(read.messages.at(0).text, longest);
    // CutUtf8 keeps at most the given number of bytes and backs off to a character start: 2 bytes
    // would end inside the two-byte é, so only "a" remains.
    EXPECT_EQ(CutUtf8("a\xC3\xA9z", 2), "a");  // "aéz": the é is not split
    EXPECT_EQ(CutUtf8("a\xC3\xA9z", 3), "a\xC3\xA9");
    // A limit beyond the text's length returns it unchanged.
    EXPECT_EQ(CutUtf8("abc", 5), "abc");
}

}  // namespace
}  // namespace brawl
