#pragma once

#include <cstdint>

class QKeyEvent;

namespace brawl {

// The Windows virtual-key code of a key press. A key whose symbol is a digit gives that
// digit's code whatever key code the keyboard sends (48..57; 96..105 on the keypad, which
// types digits only with Num Lock on), so that keyboards with keymaps of their own work; the
// symbol is the native virtual key (the X keysym on xcb and Wayland) where there is one.
// Letters follow the layout, and so do Space and the keys Qt names (Esc, Return, arrows, F1,
// Shift) off the keypad. Any other key is read by its position, not the character it
// typed: Shift+1 on a US layout and the 1 of a French number row (&) both give 49, keypad 1
// with Num Lock off is End (35). The position is the native X keycode where the event
// carries one (xcb, Wayland); where it is 0 (offscreen, synthetic events) key() with
// Qt::KeypadModifier stands in. Shift, Ctrl and Alt held with a key do not change its code; pressed
// alone they give 16, 17 and 18. Returns 0 for a key that has no virtual-key code.
std::int16_t VirtualKeyOf(const QKeyEvent& event);

}  // namespace brawl
