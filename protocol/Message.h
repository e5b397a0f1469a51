#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace brawl {

// The messages of a network game, one per frame. The host plays the fight and tells the guest
// everything its window shows; the guest (always player 2) sends only its own choices. Each kind
// has a fixed list of fields (MessageRule): up to four whole numbers, each with the range it may
// take, and at most one text (UTF-8, with a byte limit), rejoin token (TokenBytes raw bytes) or
// key bytes (raw bytes, a count within limits).
// Every guest choice carries `seen`, the number of messages the guest had received from the host
// on this link when it made it: the host excuses a choice that crossed a change of the game on
// the way, and turns away one made with the change in view.
//
// Kinds, by who sends them (the numbers are the wire's and never change):
//   either: Hello {protocol, program version text}   first message each way
//           Closing {reason, detail text}             the last message before closing a link
//           Alive {}                                  keep-alive when nothing else was sent
//   the connection's own, in the clear before a link opens (a session takes none of them):
//     host: KeyOffer {key bytes: salt, then B}        the join code's key exchange, opening
//     guest: KeyAnswer {key bytes: A}                 its answer
//     host: Ready {}                                  encryption starts after this frame
//   guest:  Join {}                                   take the free seat
//           Rejoin {token}                            come back to the seat after a drop
//           Choose {seen, row 0..19}                  choose player 2's fighter
//           Start {seen}, Stop {seen}                 click START, STOP
//           Move {seen, move 1..4}                    player 2's move key
//   host:   Welcome {token}                           the guest has the seat; the token rejoins
//           one message per BoutView call, fields as the call's arguments (ShowMessage ..
//           SetTurnLight); ChosenName is never sent: the host answers it itself
//           BoxClosed {}                              the host's player dismissed the open box
//           Chosen {player, row -1..19}               a chooser shows this fighter (-1: none)
//           Turn {player}                             whose move the host's fight waits for
enum class MessageKind : std::uint8_t {
    Hello = 1,
    Closing = 2,
    Alive = 3,
    KeyOffer = 4,
    KeyAnswer = 5,
    Ready = 6,
    Join = 10,
    Rejoin = 11,
    Choose = 12,
    Start = 13,
    Stop = 14,
    Move = 15,
    Welcome = 20,
    ShowMessage = 21,
    SetClockRunning = 22,
    SetChoosersEnabled = 23,
    SetStartEnabled = 24,
    SetStopEnabled = 25,
    ClearHistory = 26,
    AddHistory = 27,
    SetMoveCaption = 28,
    SetPointsPictures = 29,
    SetClockPictures = 30,
    SetTurnLight = 31,
    BoxClosed = 32,
    Chosen = 33,
    Turn = 34,
};

enum class Sender : std::uint8_t {
    Either,
    Guest,
    Host,
    Handshake  // the connection's own steps before the link opens: out of place in a session
};

// How a field lies on the wire: integers big-endian, Int16 as two's complement; a Text is a
// 16-bit byte count and that many bytes of UTF-8; a Token is TokenBytes bytes of any value; Key
// bytes are a 16-bit byte count, from `lowest` to `highest`, and that many bytes of any value.
enum class FieldType : std::uint8_t {
    Uint8,
    Int16,
    Uint16,
    Uint32,
    Text,
    Token,
    Key
};

// One field and the values it may take: a number from `lowest` to `highest`, or a text of at
// most `highest` bytes.
struct FieldRule {
    FieldType type;
    std::int64_t lowest;
    std::int64_t highest;
};

struct MessageRule {
    MessageKind kind;
    const char* name;
    Sender sender;
    std::size_t fieldCount;
    std::array<FieldRule, 4> fields;
};

// A decoded or to-be-encoded message: `numbers` holds its number fields in the order of its rule
// (the rest stay 0), `text` its text or token field, if it has one.
struct Message {
    MessageKind kind{};
    std::array<std::int64_t, 4> numbers{};
    std::string text;

    bool operator==(const Message&) const = default;
};

// Limits. A frame is a 16-bit big-endian length and that many bytes: the kind, then the fields.
inline constexpr std::uint16_t ProtocolVersion = 1;
// The port a host listens on unless the player names another.
inline constexpr std::uint16_t DefaultPort = 47360;
inline constexpr std::size_t MaxFrameBytes = 1024;  // after the length prefix
inline constexpr std::size_t MaxViewText = 512;     // a message box, history line or caption
inline constexpr std::size_t MaxVersionText = 64;
inline constexpr std::size_t MaxDetailText = 256;
inline constexpr std::size_t TokenBytes = 16;
// The join code's key exchange: the salt, and the public values A and B, each as many bytes as
// the group's modulus (2048 bits), leading zeros kept.
inline constexpr std::size_t KeySaltBytes = 16;
inline constexpr std::size_t KeyValueBytes = 256;

// The rule of the message kind with wire number `kind`, or nullptr for an unknown kind.
const MessageRule* RuleOf(std::uint8_t kind);
const MessageRule& RuleOf(MessageKind kind);

}  // namespace brawl
