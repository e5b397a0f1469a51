#pragma once

#include "battle/BoutView.h"
#include "protocol/Reason.h"

#include <cstdint>

namespace brawl {

// What the guest's session tells the guest's window beyond the BoutView calls it replays.
class GuestScreen {
public:
    virtual ~GuestScreen() = default;
    // The host gave us the seat: returns the view that shows the host's fight from now on (the
    // window, made now if it is not there yet), on which the session replays the host's calls.
    // Comes again, from a new session, after each rejoin.
    virtual BoutView& Welcomed() = 0;
    // Chooser `player` (1 or 2) shows the fighter in `row`, or nothing for -1.
    virtual void ShowChosen(std::int16_t player, std::int16_t row) = 0;
    // The host's player dismissed the open message box: close our copy, so that the
    // BoutView::ShowMessage call showing it returns. Comes from within that call.
    virtual void CloseMessage() = 0;
    // The link is closed, and why; on another version the detail names both.
    virtual void Ended(const Fault& why) = 0;
};

}  // namespace brawl
