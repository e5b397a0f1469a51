#pragma once

#include "battle/Bout.h"
#include "battle/BoutView.h"

#include <cstdint>

namespace brawl {

class FrmBattle;

// One computer's side of a fight over the network, as its battle window sees it. On the host's
// computer the local player is player 1 and the window's Bout plays the fight, its view relayed
// to the guest; on the guest's the local player is player 2, the window's Bout never plays, and
// the window shows what the host's Bout shows. The window hands the side its local player's
// choices; the side hands the window the other player's, from the event loop, never while a
// message box is open.
class NetworkSide {
public:
    // What became of a local player's choice.
    enum class Take {
        Here,     // the window's own Bout takes it, as in a fight at one computer
        Sent,     // it went to the host, whose fight decides
        Refused,  // nothing: the fight does not allow it now (another's turn, a pause)
    };

    virtual ~NetworkSide() = default;

    // The player at this computer: 1 on the host's, 2 on the guest's.
    virtual std::int16_t LocalPlayer() const = 0;
    // The view the window's Bout is to draw on, given the window's own; called once, while the
    // window is built.
    virtual BoutView& ViewOf(BoutView& window) = 0;
    // The window `window`, built, shows this game until Detach: `bout` is its Bout and `view`
    // the window's own view, which the guest's side drives.
    virtual void Attach(FrmBattle& window, const Bout& bout, BoutView& view) = 0;
    // The window is going: the host ends the game, the guest leaves it.
    virtual void Detach() = 0;

    // The local player chose the fighter in `row` in their chooser.
    virtual Take Chose(std::int16_t row) = 0;
    // The local player's move key, move 1 to 4.
    virtual Take Moved(int move) = 0;
    virtual Take Started() = 0;
    virtual Take Stopped() = 0;
    // The window's message box was dismissed: what the side held back meanwhile may come.
    virtual void BoxDismissed() = 0;
};

}  // namespace brawl
