/*
 * Tests of MessageBox: the real box's title, text, format, buttons and modality; that a Form's
 * timer ticks are dropped while a box is open and come back afterwards; and that a presenter
 * installed by a test replaces the box. Because Show returns only once the box is dismissed, a
 * single-shot timer set beforehand reads and closes the real box from inside its modal loop.
 */
#include "ui/screen/Form.h"
#include "ui/screen/MessageBox.h"
#include "ui/screen/Timer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace brawl {
namespace {

// A short interval, so that the waits below see several ticks quickly.
constexpr ControlRow Table[] = {
    {.name = "tmrClock", .kind = ControlKind::Timer, .interval = 10},
};
constexpr FormDesign Design{.caption = "Clock", .width = 1500, .height = 1500, .controls = Table};

class ClockWindow : public Form {
public:
    // Binds the timer's Tick to the handler, which only counts ticks.
    ClockWindow() : Form(Design) { On("tmrClock", ControlEvent::Tick, &ClockWindow::tmrClock_Timer); }
    int ticks = 0;

private:
    void tmrClock_Timer() { ++ticks; }
};

struct SeenBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    int buttons = 0;
    QMessageBox::Icon icon = QMessageBox::Information;
    bool modal = false;
};

// Reads the open box, then dismisses it with its OK button.
void DismissAfter(int ms, SeenBox& seen)
{
    // Fires inside the box's modal loop; `seen` outlives it because Show does not return until the
    // box is closed.
    QTimer::singleShot(ms, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // An ASSERT inside a lambda only leaves the lambda, so a missing box fails the test
        // without closing anything.
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.icon = box->icon();
        seen.modal = box->isModal();
        // Clicking OK ends the modal loop, and only then does Show return.
        box->button(QMessageBox::Ok)->click();
    });
}

TEST(MessageBox, RealBoxShowsThePlainTextUnderTheTitleWithOneOkButton)
{
    SeenBox seen;
    DismissAfter(50, seen);
    // The \r\n becomes \n and the tags stay literal, which the expected text and the plain-text
    // format check.
    MessageBox::Show(nullptr, std::string("GAME OVER!  <b>Ash</b>\r\nwins"));
    EXPECT_EQ(seen.title, QStringLiteral("brawlQuasar"));
    EXPECT_EQ(seen.text, QStringLiteral("GAME OVER!  <b>Ash</b>\nwins"));
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_TRUE(seen.modal);
    EXPECT_FALSE(MessageBox::IsOpen());
}

TEST(MessageBox, TimerTicksAreDroppedWhileABoxIsOpenAndResumeAfterwards)
{
    ClockWindow window;
    window.Show();
    // Proves the timer runs before the box opens, so the equality below means ticks were dropped,
    // not merely slow.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.ticks >= 2; }));

    SeenBox seen;
    // The delay gives the short-interval timer room for many ticks while the box is open.
    DismissAfter(200, seen);
    const int before = window.ticks;
    MessageBox::Show(&window, QStringLiteral("paused"));
    EXPECT_EQ(window.ticks, before);

    const int after = window.ticks;
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.ticks >= after + 2; }));
}

TEST(MessageBox, APresenterInstalledByATestReplacesTheBoxUntilRemoved)
{
    QStringList shown;
    bool openWhilePresented = false;
    const MessageBox::Presenter previous =
        MessageBox::SetPresenter([&](QWidget*, const QString& text) {
            shown << text;
            // Records IsOpen while the presenter runs: the box counts as open even when a
            // presenter stands in for it.
            openWhilePresented = MessageBox::IsOpen();
        });
    MessageBox::Show(nullptr, std::string("Player 1 WINS!"));
    MessageBox::SetPresenter(previous);
    EXPECT_EQ(shown, QStringList{"Player 1 WINS!"});
    EXPECT_TRUE(openWhilePresented);
    EXPECT_FALSE(MessageBox::IsOpen());
}

}  // namespace
}  // namespace brawl
