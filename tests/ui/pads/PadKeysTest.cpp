/*
 * Checks that PadKeys turns pad presses into key events that reach the focused native window.
 * KeyWindow shows two buttons, filters the key events of its QWindow and records the virtual-key
 * code of each press, so the tests can compare codes and, for navigation keys, where the focus
 * went. Each test first waits until some window has focus, so that the keys have a window to
 * reach.
 */
#include "ui/pads/PadKeys.h"
#include "ui/screen/desktop/VirtualKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A window with two buttons that records, as a window's key preview does, the virtual-key code
// of every key press and release its native window gets.
class KeyWindow : public QWidget {
public:
    KeyWindow()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(first);
        layout->addWidget(second);
        QObject::connect(second, &QPushButton::clicked, [this] { ++clicks; });
        show();
        // Filtering the QWindow rather than the widget sees every key before Qt passes it on to
        // the focused button.
        windowHandle()->installEventFilter(this);
        activateWindow();
        first->setFocus();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            presses.push_back(brawl::VirtualKeyOf(static_cast<const QKeyEvent&>(*event)));
        if (event->type() == QEvent::KeyRelease)
            ++releases;
        // Returning false lets the key go on, so Tab and Space still act on the buttons.
        return false;
    }

    QPushButton* first = new QPushButton(QStringLiteral("first"));
    QPushButton* second = new QPushButton(QStringLiteral("second"));
    std::vector<std::int16_t> presses;
    int releases = 0;
    int clicks = 0;
};

TEST(PadKeysTest, MovesReachTheWindowAsEachPlayersKeys)
{
    KeyWindow window;
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() != nullptr; }));
    for (const int player : {1, 2}) {
        for (std::int16_t move = 1; move <= 4; ++move)
            brawl::PadKeys::PressMove(player, move);
    }
    // Player 3 and move 5 are out of range and must add no press, which the count of eight checks.
    brawl::PadKeys::PressMove(3, 1);
    brawl::PadKeys::PressMove(1, 5);
    EXPECT_EQ(window.presses, (std::vector<std::int16_t>{49, 50, 51, 52, 97, 98, 99, 100}));
    // One release for each accepted press.
    EXPECT_EQ(window.releases, 8);
}

TEST(PadKeysTest, NavigationKeysMoveTheFocusAndSpaceClicks)
{
    KeyWindow window;
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() != nullptr; }));
    ASSERT_TRUE(window.first->hasFocus());
    brawl::PadKeys::Press(brawl::PadKey::Tab);
    EXPECT_TRUE(window.second->hasFocus());
    brawl::PadKeys::Press(brawl::PadKey::Space);
    EXPECT_EQ(window.clicks, 1);
    brawl::PadKeys::Press(brawl::PadKey::Backtab);
    EXPECT_TRUE(window.first->hasFocus());
    brawl::PadKeys::Press(brawl::PadKey::Up);
    brawl::PadKeys::Press(brawl::PadKey::Down);
    brawl::PadKeys::Press(brawl::PadKey::Escape);
    brawl::PadKeys::Press(brawl::PadKey::None);
    // Backtab records the same code as Tab, and PadKey::None adds nothing, so seven Press calls
    // give six codes.
    EXPECT_EQ(window.presses, (std::vector<std::int16_t>{9, 32, 9, 38, 40, 27}));
}

}  // namespace
