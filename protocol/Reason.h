#pragma once

#include <cstdint>
#include <string>

namespace brawl {

// Why a link is closed, or why a message or connection is turned away. Carried on the wire as
// one byte, so the numbers never change, with a detail in words from the side that closes.
enum class Reason : std::uint8_t {
    Malformed = 1,    // a frame or field that cannot be read: cut short, trailing bytes, bad UTF-8
    Oversized,        // a frame longer than the limit
    UnknownMessage,   // a message kind this version does not know
    OutOfRange,       // a field outside the values its message allows
    NotYours,         // a message only the other side sends
    OutOfPlace,       // a message the game's present state does not allow
    OutOfTurn,        // a move while the other player is on turn
    VersionMismatch,  // the two programs speak different protocol versions
    SeatTaken,        // the game already has its guest, or holds the seat for it
    WrongToken,       // a rejoin that does not name this game's guest
    GameOver,         // the game takes no guest any more
    Silent,           // nothing heard for longer than the keep-alive limit
    LinkLost,         // the connection broke
    Left,             // the other side ended the game or left it
    Replaced,         // the guest came back on a new connection
    WrongCode,        // the join code did not match, or changed while the guest was joining
    Unreachable,      // the host was not found, refused the connection or did not answer
    Busy,             // too many connections were joining at once
    TooSlow,          // a step of joining did not finish in time; the detail names the step
    NoEncryption,     // this computer's TLS library is missing or cannot do what joining needs
};
inline constexpr std::uint8_t LastReason = static_cast<std::uint8_t>(Reason::NoEncryption);

// The detail of a version mismatch, naming both sides' protocol and program versions.
std::string MismatchDetail(std::int64_t hostProtocol, const std::string& hostProgram,
                           std::int64_t guestProtocol, const std::string& guestProgram);

// A reason and what exactly went wrong: "move 3 while player 1 is on turn".
struct Fault {
    Reason reason;
    std::string detail;
};

}  // namespace brawl
