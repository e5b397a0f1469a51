#include "ui/pads/PadKeys.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <algorithm>
#include <array>

namespace brawl {
namespace {

// One key as an X keyboard reports it: Qt's key and modifiers, the X key code (evdev
// numbering plus 8), the keysym and the X modifier state, and the text it types.
struct Stroke {
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    quint32 keysym;
    quint32 nativeModifiers;
    const char* text;
};

// The X modifier states of held Shift and of Num Lock on.
constexpr quint32 ShiftMask = 0x01;
constexpr quint32 NumLockMask = 0x10;

// clang-format off
constexpr std::array<std::pair<PadKey, Stroke>, 6> Keys{{
    {PadKey::Tab,     {Qt::Key_Tab,     Qt::NoModifier,    23,  0xff09, 0,         "\t"}},
    {PadKey::Backtab, {Qt::Key_Backtab, Qt::ShiftModifier, 23,  0xfe20, ShiftMask, ""}},
    {PadKey::Up,      {Qt::Key_Up,      Qt::NoModifier,    111, 0xff52, 0,         ""}},
    {PadKey::Down,    {Qt::Key_Down,    Qt::NoModifier,    116, 0xff54, 0,         ""}},
    {PadKey::Space,   {Qt::Key_Space,   Qt::NoModifier,    65,  0x0020, 0,         " "}},
    {PadKey::Escape,  {Qt::Key_Escape,  Qt::NoModifier,    9,   0xff1b, 0,         "\x1b"}},
}};

// Each player's move keys 1 to 4: the main keyboard's number row, the keypad's 1 to 4.
constexpr std::array<std::array<Stroke, 4>, 2> MoveKeys{{
    {{{Qt::Key_1, Qt::NoModifier, 10, 0x31, 0, "1"},
      {Qt::Key_2, Qt::NoModifier, 11, 0x32, 0, "2"},
      {Qt::Key_3, Qt::NoModifier, 12, 0x33, 0, "3"},
      {Qt::Key_4, Qt::NoModifier, 13, 0x34, 0, "4"}}},
    {{{Qt::Key_1, Qt::KeypadModifier, 87, 0xffb1, NumLockMask, "1"},
      {Qt::Key_2, Qt::KeypadModifier, 88, 0xffb2, NumLockMask, "2"},
      {Qt::Key_3, Qt::KeypadModifier, 89, 0xffb3, NumLockMask, "3"},
      {Qt::Key_4, Qt::KeypadModifier, 83, 0xffb4, NumLockMask, "4"}}},
}};
// clang-format on

void Send(const Stroke& stroke)
{
    // The press may open a message box, whose own event loop runs before it returns, or close
    // the window: the release goes only to the window that still has the keyboard.
    const QPointer<QWindow> window = QGuiApplication::focusWindow();
    if (window == nullptr)
        return;
    const QString text = QString::fromLatin1(stroke.text);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, stroke.key, stroke.modifiers, stroke.scanCode, stroke.keysym,
                        stroke.nativeModifiers, text);
        QCoreApplication::sendEvent(window, &event);
        if (window == nullptr || QGuiApplication::focusWindow() != window)
            return;
    }
}

}  // namespace

void PadKeys::Press(PadKey key)
{
    const auto found = std::ranges::find(Keys, key, &std::pair<PadKey, Stroke>::first);
    if (found != Keys.end())
        Send(found->second);
}

void PadKeys::PressMove(int player, std::int16_t move)
{
    if (player < 1 || player > 2 || move < 1 || move > 4)
        return;
    Send(MoveKeys[static_cast<std::size_t>(player - 1)][static_cast<std::size_t>(move - 1)]);
}

}  // namespace brawl
