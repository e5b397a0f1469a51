#include "ui/screen/desktop/VirtualKey.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace brawl {

namespace {

// A run of consecutive key numbers (X keycodes or Qt::Key values) whose virtual-key codes
// are consecutive too; most runs are one key long.
struct KeyRun {
    int first;
    int last;
    std::int16_t code;
};

constexpr KeyRun One(int key, std::int16_t code)
{
    return {key, key, code};
}

template <std::size_t N>
std::int16_t Lookup(const std::array<KeyRun, N>& runs, int key)
{
    const auto run = std::ranges::find_if(
        runs, [key](const KeyRun& r) { return key >= r.first && key <= r.last; });
    if (run == runs.end())
        return 0;
    return static_cast<std::int16_t>(run->code + (key - run->first));
}

// X keycodes of a standard PC keyboard (evdev numbering, which xcb and Wayland both report
// as the native scan code), named by the key's place on a US board.
// clang-format off
constexpr std::array kPhysicalKeys{
    One(9, 27),                                           // Esc
    KeyRun{10, 18, 49},                                   // number row 1..9
    One(19, 48),                                          // number row 0
    One(20, 189), One(21, 187), One(22, 8), One(23, 9),   // - = Backspace Tab
    One(24, 'Q'), One(25, 'W'), One(26, 'E'), One(27, 'R'), One(28, 'T'),
    One(29, 'Y'), One(30, 'U'), One(31, 'I'), One(32, 'O'), One(33, 'P'),
    One(34, 219), One(35, 221), One(36, 13), One(37, 17), // [ ] Enter Ctrl
    One(38, 'A'), One(39, 'S'), One(40, 'D'), One(41, 'F'), One(42, 'G'),
    One(43, 'H'), One(44, 'J'), One(45, 'K'), One(46, 'L'),
    One(47, 186), One(48, 222), One(49, 192),             // ; ' `
    One(50, 16), One(51, 220),                            // left Shift, backslash
    One(52, 'Z'), One(53, 'X'), One(54, 'C'), One(55, 'V'), One(56, 'B'),
    One(57, 'N'), One(58, 'M'),
    One(59, 188), One(60, 190), One(61, 191),             // , . /
    One(62, 16), One(63, 106), One(64, 18), One(65, 32),  // right Shift, keypad *, Alt, Space
    One(66, 20),                                          // Caps Lock
    KeyRun{67, 76, 112},                                  // F1..F10
    One(77, 144), One(78, 145),                           // Num Lock, Scroll Lock
    One(82, 109), One(86, 107),                           // keypad - +
    One(94, 226),                                         // the extra key left of Z on ISO boards
    One(95, 122), One(96, 123),                           // F11 F12
    One(104, 13), One(105, 17), One(106, 111),            // keypad Enter, right Ctrl, keypad /
    One(107, 44), One(108, 18),                           // Print, right Alt (AltGr)
    One(110, 36), One(111, 38), One(112, 33), One(113, 37), // Home Up PgUp Left
    One(114, 39), One(115, 35), One(116, 40), One(117, 34), // Right End Down PgDn
    One(118, 45), One(119, 46),                           // Insert Delete
    One(127, 19),                                         // Pause
    One(133, 91), One(134, 92), One(135, 93),             // left and right Windows keys, Menu
    KeyRun{191, 202, 124},                                // F13..F24
};
// clang-format on

// Keypad keys whose meaning follows Num Lock: the digit (or decimal point) with it on,
// the navigation key printed below it with it off.
struct KeypadKey {
    quint32 scanCode;
    std::int16_t numLockOn;
    std::int16_t numLockOff;
};

// clang-format off
constexpr std::array kNumLockKeys{
    KeypadKey{79, 103, 36}, KeypadKey{80, 104, 38}, KeypadKey{81, 105, 33}, // 7 8 9
    KeypadKey{83, 100, 37}, KeypadKey{84, 101, 12}, KeypadKey{85, 102, 39}, // 4 5 6
    KeypadKey{87, 97, 35},  KeypadKey{88, 98, 40},  KeypadKey{89, 99, 34},  // 1 2 3
    KeypadKey{90, 96, 45},  KeypadKey{91, 110, 46},                          // 0 .
};
// clang-format on

// Num Lock's bit in the X modifier state (Mod2), which xcb and Wayland pass as the native
// modifiers.
constexpr quint32 kNumLockMask = 0x10;

// Keys named by Qt, for events that carry no scan code. Characters that a US board types
// with Shift count as the key they are on, so that held Shift does not change the code.
// clang-format off
constexpr std::array kQtKeys{
    KeyRun{Qt::Key_0, Qt::Key_9, 48},
    KeyRun{Qt::Key_A, Qt::Key_Z, 65},
    KeyRun{Qt::Key_F1, Qt::Key_F24, 112},
    One(Qt::Key_Backspace, 8), One(Qt::Key_Tab, 9), One(Qt::Key_Backtab, 9),
    One(Qt::Key_Clear, 12), One(Qt::Key_Return, 13), One(Qt::Key_Enter, 13),
    One(Qt::Key_Shift, 16), One(Qt::Key_Control, 17), One(Qt::Key_Alt, 18),
    One(Qt::Key_AltGr, 18), One(Qt::Key_Pause, 19), One(Qt::Key_CapsLock, 20),
    One(Qt::Key_Escape, 27), One(Qt::Key_Space, 32),
    One(Qt::Key_PageUp, 33), One(Qt::Key_PageDown, 34), One(Qt::Key_End, 35),
    One(Qt::Key_Home, 36), One(Qt::Key_Left, 37), One(Qt::Key_Up, 38),
    One(Qt::Key_Right, 39), One(Qt::Key_Down, 40), One(Qt::Key_Print, 44),
    One(Qt::Key_Insert, 45), One(Qt::Key_Delete, 46), One(Qt::Key_Help, 47),
    One(Qt::Key_Meta, 91), One(Qt::Key_Menu, 93),
    One(Qt::Key_NumLock, 144), One(Qt::Key_ScrollLock, 145),
    One(Qt::Key_Exclam, 49), One(Qt::Key_At, 50), One(Qt::Key_NumberSign, 51),
    One(Qt::Key_Dollar, 52), One(Qt::Key_Percent, 53), One(Qt::Key_AsciiCircum, 54),
    One(Qt::Key_Ampersand, 55), One(Qt::Key_Asterisk, 56), One(Qt::Key_ParenLeft, 57),
    One(Qt::Key_ParenRight, 48),
    One(Qt::Key_Semicolon, 186), One(Qt::Key_Colon, 186), One(Qt::Key_Equal, 187),
    One(Qt::Key_Plus, 187), One(Qt::Key_Comma, 188), One(Qt::Key_Less, 188),
    One(Qt::Key_Minus, 189), One(Qt::Key_Underscore, 189), One(Qt::Key_Period, 190),
    One(Qt::Key_Greater, 190), One(Qt::Key_Slash, 191), One(Qt::Key_Question, 191),
    One(Qt::Key_QuoteLeft, 192), One(Qt::Key_AsciiTilde, 192),
    One(Qt::Key_BracketLeft, 219), One(Qt::Key_BraceLeft, 219),
    One(Qt::Key_Backslash, 220), One(Qt::Key_Bar, 220),
    One(Qt::Key_BracketRight, 221), One(Qt::Key_BraceRight, 221),
    One(Qt::Key_Apostrophe, 222), One(Qt::Key_QuoteDbl, 222),
};
// clang-format on

// Keys Qt reports with Qt::KeypadModifier whose code differs from the main keyboard's.
// Navigation keys of the keypad (Num Lock off) share their main-keyboard codes.
// clang-format off
constexpr std::array kQtKeypadKeys{
    KeyRun{Qt::Key_0, Qt::Key_9, 96},
    One(Qt::Key_Asterisk, 106), One(Qt::Key_Plus, 107), One(Qt::Key_Minus, 109),
    One(Qt::Key_Period, 110), One(Qt::Key_Comma, 110), One(Qt::Key_Slash, 111),
};
// clang-format on

bool IsLatinLetter(int key)
{
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

// X keysyms, which xcb and Wayland both pass as the native virtual key: the digits, the
// keypad's digits and the whole keypad block (KP_Space to KP_Equal).
constexpr quint32 kKeysym0 = 0x30;
constexpr quint32 kKeysym9 = 0x39;
constexpr quint32 kKeysymKeypad0 = 0xffb0;
constexpr quint32 kKeysymKeypad9 = 0xffb9;
constexpr quint32 kKeysymKeypadFirst = 0xff80;
constexpr quint32 kKeysymKeypadLast = 0xffbd;

// Whether the press came from the keypad. Qt marks it with Qt::KeypadModifier on xcb and the
// offscreen platform but not on Wayland, where the keysym tells.
bool IsKeypad(const QKeyEvent& event)
{
    const quint32 keysym = event.nativeVirtualKey();
    return event.modifiers().testFlag(Qt::KeypadModifier) ||
           (keysym >= kKeysymKeypadFirst && keysym <= kKeysymKeypadLast);
}

// The code of a key whose symbol is a digit, by the symbol alone: a keyboard that brings its
// own keymap (a virtual keyboard, an on-screen one) numbers its keys its own way, so its key
// codes say nothing of where the key sits. A keypad digit is only typed while Num Lock is on;
// with it off the same key types End, Down and the like. The keysym decides where the event
// carries one; otherwise key() and the keypad flag. Returns 0 for any other symbol.
std::int16_t DigitCode(const QKeyEvent& event, bool keypad)
{
    const quint32 keysym = event.nativeVirtualKey();
    if (keysym >= kKeysym0 && keysym <= kKeysym9)
        return static_cast<std::int16_t>(48 + (keysym - kKeysym0));
    if (keysym >= kKeysymKeypad0 && keysym <= kKeysymKeypad9)
        return static_cast<std::int16_t>(96 + (keysym - kKeysymKeypad0));
    const int key = event.key();
    if (keysym != 0 || key < Qt::Key_0 || key > Qt::Key_9)
        return 0;
    return static_cast<std::int16_t>((keypad ? 96 : 48) + (key - Qt::Key_0));
}

// Whether the key means the same on every layout, and so has the same code: the space bar,
// and the keys Qt names rather than by a character (Esc, Return, the arrows, F1, Shift).
bool IsNamedKey(int key)
{
    return key == Qt::Key_Space || key >= Qt::Key_Escape;
}

std::int16_t PhysicalKeyCode(quint32 scanCode, quint32 nativeModifiers)
{
    const auto keypad = std::ranges::find(kNumLockKeys, scanCode, &KeypadKey::scanCode);
    if (keypad != kNumLockKeys.end())
        return (nativeModifiers & kNumLockMask) != 0 ? keypad->numLockOn : keypad->numLockOff;
    return Lookup(kPhysicalKeys, static_cast<int>(scanCode));
}

std::int16_t QtKeyCode(int key, bool keypad)
{
    const std::int16_t keypadCode = keypad ? Lookup(kQtKeypadKeys, key) : std::int16_t{0};
    return keypadCode != 0 ? keypadCode : Lookup(kQtKeys, key);
}

}  // namespace

std::int16_t VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    // Letters follow the layout, as virtual-key codes do: the A of a French board is 65
    // although it sits where a US board has Q.
    if (IsLatinLetter(key))
        return static_cast<std::int16_t>(key);
    const bool keypad = IsKeypad(event);
    if (const std::int16_t digit = DigitCode(event, keypad); digit != 0)
        return digit;
    // A keypad key's name depends on Num Lock (keypad 1 is End with it off, and with it on
    // while Shift is held), so it is read by position below.
    if (IsNamedKey(key) && !keypad) {
        if (const std::int16_t named = Lookup(kQtKeys, key); named != 0)
            return named;
    }
    if (event.nativeScanCode() != 0) {
        const std::int16_t code = PhysicalKeyCode(event.nativeScanCode(), event.nativeModifiers());
        if (code != 0)
            return code;
    }
    return QtKeyCode(key, keypad);
}

}  // namespace brawl
