#pragma once

#include <cstdint>

class QKeyEvent;

namespace brawl {

// The Windows virtual-key code of the physical key a press came from, not of the character
// it typed: Shift+1 on a US layout and the 1 of a French number row both give 49. Keypad
// digits give 96..105 only with Num Lock on; with it off they are the navigation keys they
// stand for (keypad 1 is End, 35). Uses the native X keycode where the event carries one
// (xcb, Wayland) and falls back to key() with Qt::KeypadModifier where it is 0 (offscreen,
// synthetic events). Shift, Ctrl and Alt held with a key do not change its code; pressed
// alone they give 16, 17 and 18. Returns 0 for a key that has no virtual-key code.
std::int16_t VirtualKeyOf(const QKeyEvent& event);

}  // namespace brawl
