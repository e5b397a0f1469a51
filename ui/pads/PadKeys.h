#pragma once

#include <cstdint>

namespace brawl {

// The keyboard keys a pad stands in for outside a fight.
enum class PadKey {
    None,
    Tab,      // the next control
    Backtab,  // Shift+Tab: the control before
    Up,       // a chooser's fighter before
    Down,     // a chooser's next fighter
    Space,    // the focused control's action; OK in a message box
    Escape,   // closes the profile viewer
};

// Key presses made for a pad, as the keyboard gives them: a press and a release sent to the
// window that has the keyboard (none while the program has no window with it), carrying the
// native X key code, keysym and modifiers a real key carries, so that the program reads them
// as it reads that key (see VirtualKeyOf) and every rule for keys holds for pads too.
class PadKeys {
public:
    // Presses `key`; None presses nothing.
    static void Press(PadKey key);
    // Presses the key of move `move` (1 to 4) of player `player` (1 or 2): the main
    // keyboard's 1 to 4 for player 1, the numeric keypad's 1 to 4 with Num Lock on for player 2.
    static void PressMove(int player, std::int16_t move);
};

}  // namespace brawl
