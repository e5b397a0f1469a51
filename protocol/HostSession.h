#pragma once

#include "battle/Bout.h"
#include "protocol/FrameReader.h"
#include "protocol/HostEvents.h"
#include "protocol/KeepAlive.h"
#include "protocol/Links.h"
#include "protocol/Message.h"
#include "protocol/ScreenRecord.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace brawl {

// The host's side of a network game: one seat for one guest, who plays player 2. It reads what
// each link sends, checks every guest choice against the game, tells the host's window the
// choices that pass (HostEvents) and tells the guest what the host's window shows (Show, from
// RelayView). The host's Bout alone plays the fight; the guest sees only its results.
//
// A link opens once the connection is authenticated and encrypted. Its first message must be
// Hello (the host answers with its own, so both sides know both versions; another protocol
// version is turned away), then Join for the free seat or Rejoin with the token the seat's
// Welcome gave. Any later connection is refused with a reason; a Rejoin with the token while
// the guest's old link still seems alive replaces that link.
//
// States: Waiting for a guest; Playing; Paused while the guest's link is lost, for at most
// RejoinWindow; Closed once the guest has left, was turned away or did not come back, or the host
// ended the game. The seat is never given again.
//
// A guest message that does not fit the game (out of place or out of turn, a field out of
// range, a message of the host's, a frame that cannot be read) closes the guest's link with a
// Closing that says why; the host's game goes on. A choice that crossed a change of the game
// on the way (its `seen` is older than the last change of what the guest may do) is dropped
// instead, and the guest is told again the state it waits on before it tries once more: whose
// turn it is after a move, chooser 2's fighter after a choice, START after a click on it.
//
// Message boxes: the host's dismissal closes the box on both screens (BoxClosed). The guest's
// own OK only closes its copy; nothing the guest sends while the host's box is open is allowed.
// So a guest who walks away from the screen cannot hold the host's fight, and nothing reaches
// the Bout while the host's box, the one the Bout waits on, is open.
//
// Times are given by the caller (Tick at least every KeepAlive::TickEvery); the session has no
// clock of its own.
class HostSession {
public:
    using Millis = KeepAlive::Millis;
    static constexpr Millis RejoinWindow{60000};
    enum class State {
        Waiting,
        Playing,
        Paused,
        Closed
    };

    // `token` is the TokenBytes secret random bytes that will let the guest rejoin; `program` is
    // the program's version text for Hello. Until a Bout is watched no fight is on: every move
    // of the guest's is out of turn.
    HostSession(Links& links, HostEvents& events, std::string program, std::string token);

    // The host's Bout, read for whose turn it is, or null when it goes. The host's window, which
    // owns it, may be made after the session and closed before it.
    void Watch(const Bout* bout);

    State Now() const;
    // The guest's link, while it has one.
    std::optional<LinkId> Guest() const;

    void Open(LinkId link, Millis now);
    void Receive(LinkId link, std::span<const std::uint8_t> bytes, Millis now);
    // The connection broke or the other side closed it.
    void Closed(LinkId link, Millis now);
    void Tick(Millis now);

    // A call of the host's Bout to its window, as a message (ShowMessage .. SetTurnLight), or
    // BoxClosed when the host's player dismissed the box: recorded and sent to the guest.
    void Show(const Message& message);
    // The host's player chose the fighter in `row` in chooser 1.
    void HostChose(std::int16_t row);
    // The host ends the game: the guest is told and every link closed.
    void End();

private:
    enum class Stage {
        AwaitHello,
        AwaitSeat,
        Seated
    };
    struct Link {
        explicit Link(Millis now)
            : alive(now)
        {}
        FrameReader reader;
        KeepAlive alive;
        Stage stage = Stage::AwaitHello;
        std::uint32_t sent = 0;
    };

    void Handle(LinkId id, const Message& message);
    void Greet(LinkId id, const Message& hello);
    void Seat(LinkId id, const Message& message);
    void Take(LinkId id, const Message& message);
    std::optional<Fault> Check(const Message& message) const;
    void Excuse(LinkId id, const Message& message);
    void Tell(const Message& message);
    void SyncTurn();
    // Whose move the watched Bout waits for; 0 without one.
    std::int16_t Turn() const;
    void Send(LinkId id, const Message& message);
    void Reject(LinkId id, const Fault& why);
    void Lose(LinkId id);
    void Forget(LinkId id);

    const Bout* bout_ = nullptr;
    Links& links_;
    HostEvents& events_;
    std::string program_;
    std::string token_;
    std::map<LinkId, Link> open_;
    std::optional<LinkId> guest_;
    State state_ = State::Waiting;
    Millis now_{0};
    Millis droppedAt_{0};
    ScreenRecord screen_;
    std::int16_t turnTold_ = 0;
    // On the guest's link: how many messages had been sent when what the guest may do last
    // changed, and whether it already used this turn's move or this START.
    std::uint32_t lastChange_ = 0;
    bool moved_ = false;
    bool started_ = false;
};

}  // namespace brawl
