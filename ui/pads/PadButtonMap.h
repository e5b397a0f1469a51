#pragma once

#include "ui/pads/PadKeys.h"

#include <SDL_gamecontroller.h>

#include <cstdint>

namespace brawl {

// What a pad's button does, named by its place on the standard layout, never by a letter
// (makers letter the face buttons differently).
struct PadButton {
    SDL_GameControllerButton button;
    std::int16_t move;   // in a fight, its player's move (1 to 4); 0: none
    PadKey key;          // elsewhere, the key it stands in for
    const char* clicks;  // the battle window's button it clicks wherever the keyboard is there
                         // (a disabled one takes no click); null: none
};

// The pad's buttons and left stick as the program reads them, one table. In a fight the face
// buttons are their player's moves 1 to 4 in the order south, east, west, north. Elsewhere
// the d-pad's and stick's left and right move between the controls as Shift+Tab and Tab do,
// up and down change a chooser's fighter as the arrow keys do, south acts as Space (and OK),
// east as Escape. In the battle window Start presses START!!! (enabled only while the fighters
// are being chosen), Back presses STOP!!! (enabled only in a fight) and either shoulder button
// "Character Profiles!!!": buttons that are never moves, so mashing the moves can do neither.
// Buttons not in the table do nothing.
class PadButtonMap {
public:
    // The row of `button`, or null when it does nothing.
    static const PadButton* Find(SDL_GameControllerButton button);
    // The key a push of the left stick stands in for: `axis` SDL_CONTROLLER_AXIS_LEFTX or
    // LEFTY, `direction` -1 (left, up) or +1 (right, down). None for any other axis.
    static PadKey StickKey(SDL_GameControllerAxis axis, int direction);
};

}  // namespace brawl
