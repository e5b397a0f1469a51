#pragma once

#include "protocol/Reason.h"

#include <cstdint>

namespace brawl {

// What the host's session tells the host's window, synchronously, from within the session's
// calls. The guest's choices come already checked against the game; the window applies them as
// it would its own player's clicks and keys. Since these calls come from within a link's
// callback, the window defers whatever may open a message box, and holds a deferred choice back
// while a box is open, as it holds back its own clock ticks.
class HostEvents {
public:
    virtual ~HostEvents() = default;
    // Chooser 2 now shows the fighter in `row` (0 to 19).
    virtual void GuestChose(std::int16_t row) = 0;
    // Player 2's move key: 97 to 100 for moves 1 to 4, for Bout::KeyDown.
    virtual void GuestPressed(std::int16_t keyCode) = 0;
    virtual void GuestStarted() = 0;
    virtual void GuestStopped() = 0;

    virtual void GuestJoined() = 0;
    // The guest's link is gone: pause the fight (stop the clock) and say so. The guest may come
    // back within HostSession::RejoinWindow.
    virtual void GuestDropped() = 0;
    // The guest came back: the fight goes on where it paused.
    virtual void GuestBack() = 0;
    // The guest will not come back (it left, was turned away, or the rejoin window passed): the
    // host's player chooses between finishing against the computer and ending the fight.
    virtual void GuestGone(const Fault& why) = 0;
    // A connection other than the guest's was turned away: another version, a seat already
    // taken, a wrong rejoin, or something it should not have sent.
    virtual void Refused(const Fault& why) = 0;
};

}  // namespace brawl
