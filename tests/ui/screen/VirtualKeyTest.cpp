#include "ui/screen/desktop/VirtualKey.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// X modifier state bits, as xcb and Wayland pass them in the native modifiers.
constexpr quint32 kXShift = 0x01;
constexpr quint32 kXControl = 0x04;
constexpr quint32 kXAlt = 0x08;
constexpr quint32 kXNumLock = 0x10;

// One key press as the platform reports it; a scan code of 0 is an event without native
// codes (offscreen platform, synthetic events).
struct Press {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    quint32 nativeModifiers;
    std::int16_t expected;
    quint32 keysym = 0;  // the native virtual key; 0 where the platform passes none
};

void ExpectCodes(const std::vector<Press>& presses)
{
    for (const Press& p : presses) {
        const QKeyEvent event(QEvent::KeyPress, p.key, p.modifiers, p.scanCode, p.keysym,
                              p.nativeModifiers);
        EXPECT_EQ(brawl::VirtualKeyOf(event), p.expected) << p.what;
    }
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

TEST(VirtualKey, NumberRowGivesItsDigitWhateverTheModifiersAndLayout)
{
    ExpectCodes({
        {"1", Qt::Key_1, kNone, 10, 0, 49},
        {"2", Qt::Key_2, kNone, 11, 0, 50},
        {"3", Qt::Key_3, kNone, 12, 0, 51},
        {"4", Qt::Key_4, kNone, 13, 0, 52},
        {"Shift+1 types !", Qt::Key_Exclam, Qt::ShiftModifier, 10, kXShift, 49},
        {"Shift+2 types @", Qt::Key_At, Qt::ShiftModifier, 11, kXShift, 50},
        {"Shift+3 types #", Qt::Key_NumberSign, Qt::ShiftModifier, 12, kXShift, 51},
        {"Shift+4 types $", Qt::Key_Dollar, Qt::ShiftModifier, 13, kXShift, 52},
        {"Ctrl+1", Qt::Key_1, Qt::ControlModifier, 10, kXControl, 49},
        {"Ctrl+3", Qt::Key_3, Qt::ControlModifier, 12, kXControl, 51},
        {"Alt+2", Qt::Key_2, Qt::AltModifier, 11, kXAlt, 50},
        {"Alt+4", Qt::Key_4, Qt::AltModifier, 13, kXAlt, 52},
        {"Num Lock on does not touch the number row", Qt::Key_1, kNone, 10, kXNumLock, 49},
        // French layout: the unshifted number row types & é " ' and Shift gives the digits.
        {"French 1 types &", Qt::Key_Ampersand, kNone, 10, 0, 49},
        {"French 2 types é", Qt::Key_Eacute, kNone, 11, 0, 50},
        {"French 3 types \"", Qt::Key_QuoteDbl, kNone, 12, 0, 51},
        {"French 4 types '", Qt::Key_Apostrophe, kNone, 13, 0, 52},
        {"French Shift+1 types 1", Qt::Key_1, Qt::ShiftModifier, 10, kXShift, 49},
        // The keys 7 to 0, which player 2 may use on a keyboard without a keypad.
        {"7", Qt::Key_7, kNone, 16, 0, 55},
        {"8", Qt::Key_8, kNone, 17, 0, 56},
        {"9", Qt::Key_9, kNone, 18, 0, 57},
        {"0", Qt::Key_0, kNone, 19, 0, 48},
        {"French 7 types è", Qt::Key_Egrave, kNone, 16, 0, 55},
        {"French 8 types _", Qt::Key_Underscore, kNone, 17, 0, 56},
        {"French 9 types ç", Qt::Key_Ccedilla, kNone, 18, 0, 57},
        {"French 0 types à", Qt::Key_Agrave, kNone, 19, 0, 48},
    });
}

TEST(VirtualKey, KeypadDigitsFollowNumLock)
{
    ExpectCodes({
        {"keypad 1, Num Lock on", Qt::Key_1, kKeypad, 87, kXNumLock, 97},
        {"keypad 2, Num Lock on", Qt::Key_2, kKeypad, 88, kXNumLock, 98},
        {"keypad 3, Num Lock on", Qt::Key_3, kKeypad, 89, kXNumLock, 99},
        {"keypad 4, Num Lock on", Qt::Key_4, kKeypad, 83, kXNumLock, 100},
        {"keypad 0, Num Lock on", Qt::Key_0, kKeypad, 90, kXNumLock, 96},
        {"keypad 9, Num Lock on", Qt::Key_9, kKeypad, 81, kXNumLock, 105},
        // X turns a shifted keypad digit into its navigation key; Shift is not looked at.
        {"Shift+keypad 1, Num Lock on", Qt::Key_End, kKeypad | Qt::ShiftModifier, 87,
         kXNumLock | kXShift, 97},
        {"Ctrl+keypad 4, Num Lock on", Qt::Key_4, kKeypad | Qt::ControlModifier, 83,
         kXNumLock | kXControl, 100},
        {"keypad 1, Num Lock off", Qt::Key_End, kKeypad, 87, 0, 35},
        {"keypad 2, Num Lock off", Qt::Key_Down, kKeypad, 88, 0, 40},
        {"keypad 3, Num Lock off", Qt::Key_PageDown, kKeypad, 89, 0, 34},
        {"keypad 4, Num Lock off", Qt::Key_Left, kKeypad, 83, 0, 37},
        {"keypad 5, Num Lock off", Qt::Key_Clear, kKeypad, 84, 0, 12},
        {"keypad 0, Num Lock off", Qt::Key_Insert, kKeypad, 90, 0, 45},
        {"keypad point, Num Lock on", Qt::Key_Period, kKeypad, 91, kXNumLock, 110},
        {"keypad point, Num Lock off", Qt::Key_Delete, kKeypad, 91, 0, 46},
        {"keypad *, whatever Num Lock", Qt::Key_Asterisk, kKeypad, 63, 0, 106},
        {"keypad Enter", Qt::Key_Enter, kKeypad, 104, kXNumLock, 13},
    });
}

TEST(VirtualKey, OtherKeysHaveTheirCodesAndUnknownKeysNone)
{
    ExpectCodes({
        {"letter a", Qt::Key_A, kNone, 38, 0, 65},
        {"Shift+z", Qt::Key_Z, Qt::ShiftModifier, 52, kXShift, 90},
        {"French a, where a US board has q", Qt::Key_A, kNone, 24, 0, 65},
        {"left arrow", Qt::Key_Left, kNone, 113, 0, 37},
        {"down arrow", Qt::Key_Down, kNone, 116, 0, 40},
        {"Home", Qt::Key_Home, kNone, 110, 0, 36},
        {"Delete", Qt::Key_Delete, kNone, 119, 0, 46},
        {"F1", Qt::Key_F1, kNone, 67, 0, 112},
        {"F12", Qt::Key_F12, kNone, 96, 0, 123},
        {"F24", Qt::Key_F24, kNone, 202, 0, 135},
        {"Esc", Qt::Key_Escape, kNone, 9, 0, 27},
        {"Enter", Qt::Key_Return, kNone, 36, 0, 13},
        {"Space", Qt::Key_Space, kNone, 65, 0, 32},
        {"Tab", Qt::Key_Tab, kNone, 23, 0, 9},
        {"Backspace", Qt::Key_Backspace, kNone, 22, 0, 8},
        {"left Shift alone", Qt::Key_Shift, Qt::ShiftModifier, 50, 0, 16},
        {"right Ctrl alone", Qt::Key_Control, Qt::ControlModifier, 105, 0, 17},
        {"AltGr alone", Qt::Key_AltGr, kNone, 108, 0, 18},
        {"US ; key typing French m stays a letter", Qt::Key_M, kNone, 47, 0, 77},
        {"US / key", Qt::Key_Slash, kNone, 61, 0, 191},
        {"a scan code outside the table falls back to the key", Qt::Key_Backslash, kNone, 97, 0,
         220},
        {"volume key", Qt::Key_VolumeUp, kNone, 123, 0, 0},
        {"unknown key", Qt::Key_unknown, kNone, 255, 0, 0},
    });
}

// A keyboard that sends its own keymap (a virtual keyboard such as wtype, an on-screen one)
// puts each symbol it types on a key code of its own choosing: 9 is Esc and 10 the 1 of a PC
// board, 87 keypad 1, 24 the letter q.
TEST(VirtualKey, DigitsAndNamedKeysKeepTheirCodesWhateverKeyCodeCarriesThem)
{
    ExpectCodes({
        {"1 on the keymap's first key code", Qt::Key_1, kNone, 9, 0, 49},
        {"2 on the code of keypad 1", Qt::Key_2, kNone, 87, kXNumLock, 50},
        {"3 on the code of the letter q", Qt::Key_3, kNone, 24, 0, 51},
        {"4 on a code past every PC key", Qt::Key_4, kNone, 250, 0, 52},
        {"0 on the code of Esc", Qt::Key_0, kNone, 9, 0, 48},
        {"keypad 1 on the code of Esc", Qt::Key_1, kKeypad, 9, 0, 97},
        {"keypad 2 on the code of the number row's 1", Qt::Key_2, kKeypad, 10, 0, 98},
        {"keypad 3 on a code past every PC key", Qt::Key_3, kKeypad, 250, kXNumLock, 99},
        {"keypad 4 on the code of keypad 1", Qt::Key_4, kKeypad, 87, 0, 100},
        // No digit symbol: the position decides, as on a PC board.
        {"& on the number row's 1", Qt::Key_Ampersand, kNone, 10, 0, 49},
        {"keypad End on the code of keypad 1", Qt::Key_End, kKeypad, 87, 0, 35},
        {"Esc on the keymap's first key code", Qt::Key_Escape, kNone, 9, 0, 27},
        // Keys Qt names are the same on every layout, wherever the keymap puts them.
        {"Return on the code of the number row's 1", Qt::Key_Return, kNone, 10, 0, 13},
        {"Down on the code of the number row's 2", Qt::Key_Down, kNone, 11, 0, 40},
        {"Space on the code of the number row's 3", Qt::Key_Space, kNone, 12, 0, 32},
        {"F1 on the code of keypad 1", Qt::Key_F1, kNone, 87, kXNumLock, 112},
    });
}

// X keysyms, the native virtual key on xcb and Wayland.
constexpr quint32 kSym1 = 0x31;
constexpr quint32 kSymKeypad1 = 0xffb1;
constexpr quint32 kSymKeypad4 = 0xffb4;
constexpr quint32 kSymKeypadEnd = 0xff9c;
constexpr quint32 kSymAmpersand = 0x26;

// Qt on Wayland reports the keysym but no Qt::KeypadModifier: a keypad digit arrives as a
// plain Qt::Key_1.
TEST(VirtualKey, TheKeysymTellsKeypadFromNumberRowWhereQtDoesNot)
{
    ExpectCodes({
        {"keypad 1, Num Lock on", Qt::Key_1, kNone, 87, kXNumLock, 97, kSymKeypad1},
        {"keypad 4 of a keymap of its own", Qt::Key_4, kNone, 9, 0, 100, kSymKeypad4},
        {"keypad 1, Num Lock off", Qt::Key_End, kNone, 87, 0, 35, kSymKeypadEnd},
        {"Shift+keypad 1, Num Lock on", Qt::Key_End, Qt::ShiftModifier, 87, kXNumLock | kXShift, 97,
         kSymKeypadEnd},
        {"1 of a keymap of its own", Qt::Key_1, kNone, 9, 0, 49, kSym1},
        {"number row 1", Qt::Key_1, kNone, 10, 0, 49, kSym1},
        {"French number row 1", Qt::Key_Ampersand, kNone, 10, 0, 49, kSymAmpersand},
        {"keypad 1 on xcb, flagged as keypad", Qt::Key_1, kKeypad, 87, kXNumLock, 97, kSymKeypad1},
    });
}

TEST(VirtualKey, EventsWithoutScanCodeUseTheQtKey)
{
    ExpectCodes({
        {"1", Qt::Key_1, kNone, 0, 0, 49},
        {"4 with Ctrl", Qt::Key_4, Qt::ControlModifier, 0, 0, 52},
        {"! is Shift+1", Qt::Key_Exclam, Qt::ShiftModifier, 0, 0, 49},
        {"$ is Shift+4", Qt::Key_Dollar, Qt::ShiftModifier, 0, 0, 52},
        {"keypad 1", Qt::Key_1, kKeypad, 0, 0, 97},
        {"keypad 4", Qt::Key_4, kKeypad, 0, 0, 100},
        {"keypad End", Qt::Key_End, kKeypad, 0, 0, 35},
        {"keypad *", Qt::Key_Asterisk, kKeypad, 0, 0, 106},
        {"* of the main keyboard", Qt::Key_Asterisk, Qt::ShiftModifier, 0, 0, 56},
        {"keypad Enter", Qt::Key_Enter, kKeypad, 0, 0, 13},
        {"letter q", Qt::Key_Q, kNone, 0, 0, 81},
        {"up arrow", Qt::Key_Up, kNone, 0, 0, 38},
        {"F1", Qt::Key_F1, kNone, 0, 0, 112},
        {"F24", Qt::Key_F24, kNone, 0, 0, 135},
        {"Esc", Qt::Key_Escape, kNone, 0, 0, 27},
        {"Alt alone", Qt::Key_Alt, Qt::AltModifier, 0, 0, 18},
        {"é has no key of its own", Qt::Key_Eacute, kNone, 0, 0, 0},
        {"volume key", Qt::Key_VolumeUp, kNone, 0, 0, 0},
    });
}

}  // namespace
