#pragma once

#include "battle/BoutView.h"
#include "protocol/FrameReader.h"
#include "protocol/GuestScreen.h"
#include "protocol/KeepAlive.h"
#include "protocol/Links.h"
#include "protocol/Message.h"
#include "protocol/ScreenRecord.h"

#include <cstdint>
#include <deque>
#include <span>
#include <string>

namespace brawl {

// The guest's side of a network game, on one link to the host: it says Hello and asks for the
// seat (Join, or Rejoin with the token of an earlier Welcome), then replays the host's messages
// on the guest's window as the same BoutView calls the host's Bout made, and sends the guest
// player's choices, only when the host's fight allows them: a move only on player 2's turn and
// once per turn, START and STOP and the choosers only while the host's are enabled, nothing
// while the host's message box is open.
//
// ShowMessage is modal on the guest too: while it is open, messages that arrive (Receive from
// within it) wait and are replayed once it returns, in order; the host's BoxClosed closes it
// (GuestScreen::CloseMessage) as it arrives. A box the host's player closed before it reached
// the guest's screen still opens there, for the guest to read and dismiss. A host that breaks
// the protocol is left with a reason, as the host leaves a guest that does.
class GuestSession {
public:
    using Millis = KeepAlive::Millis;
    enum class State {
        Joining,
        Playing,
        Ended
    };

    // Made once the link is open (authenticated and encrypted): sends Hello and Join, or Rejoin
    // when `token` (from Token() of the session whose link dropped) is not empty. Both
    // references, and the view GuestScreen::Welcomed gives, outlive the session.
    GuestSession(GuestScreen& screen, Links& links, LinkId link, std::string program,
                 std::string token, Millis now);

    State Now() const;
    // The token that rejoins the seat after a drop; empty until Welcome.
    const std::string& Token() const;

    void Receive(std::span<const std::uint8_t> bytes, Millis now);
    // The connection broke or the host closed it.
    void Closed(Millis now);
    void Tick(Millis now);

    // The guest player's input. Each returns whether it was sent; one the host's fight does not
    // allow now does nothing, as a key of the player not on turn does nothing.
    bool Press(int move);  // 1 to 4
    bool Choose(std::int16_t row);
    bool Start();
    bool Stop();
    // The guest player leaves the game: the host is told and the link closed.
    void Leave();

private:
    void Apply(const Message& message);
    void ApplyView(const Message& message);
    bool MayAct() const;
    void Send(const Message& message);
    void End(const Fault& why, bool tellHost);

    BoutView* view_ = nullptr;  // from Welcome on
    GuestScreen& screen_;
    Links& links_;
    LinkId link_;
    std::string program_;
    std::string token_;
    State state_ = State::Joining;
    bool greeted_ = false;
    FrameReader reader_;
    KeepAlive alive_;
    Millis now_;
    ScreenRecord host_;           // the host's screen as replayed so far
    std::uint32_t received_ = 0;  // messages replayed since Welcome, Welcome included
    std::deque<Message> waiting_;
    bool replaying_ = false;
    bool boxOnScreen_ = false;
    bool moveSent_ = false;
    bool startSent_ = false;
};

}  // namespace brawl
