// Start-up work put off until the first window has drawn, in a program of its own so that no
// other test has painted a window before it.
#include "ui/screen/program/FirstPaint.h"
#include "ui/screen/form/Form.h"

#include <QApplication>
#include <QIcon>
#include <QTest>

#include <gtest/gtest.h>

namespace brawl {
namespace {

constexpr FormDesign Design{.caption = "First", .width = 1500, .height = 1500};

class Window : public Form {
public:
    Window()
        : Form(Design)
    {}
};

TEST(FirstPaint, WorkAndTheWindowIconWaitForTheFirstWindowToDrawThenComeAtOnce)
{
    int before = 0;
    FirstPaint::Then([&before] { ++before; });
    // Every event the program holds is handled: nothing has drawn, so nothing has run.
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(before, 0);
    EXPECT_TRUE(QApplication::windowIcon().isNull());

    Window window;
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&before] { return before > 0; }));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)));

    // Once a window has drawn, work runs on the next turn of the event loop, once.
    int after = 0;
    FirstPaint::Then([&after] { ++after; });
    ASSERT_TRUE(QTest::qWaitFor([&after] { return after > 0; }));
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace brawl
