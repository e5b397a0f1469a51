#include "ui/screen/desktop/MessageBox.h"
#include "ui/screen/controls/Timer.h"
#include "ui/screen/form/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace brawl {
namespace {

constexpr ControlRow Table[] = {
    {.name = "tmrClock", .kind = ControlKind::Timer, .interval = 10},
};
constexpr FormDesign Design{.caption = "Clock", .width = 1500, .height = 1500, .controls = Table};

class ClockWindow : public Form {
public:
    ClockWindow()
        : Form(Design)
    {
        On("tmrClock", ControlEvent::Tick, &ClockWindow::tmrClock_Timer);
    }
    int ticks = 0;

private:
    void tmrClock_Timer() { ++ticks; }
};

struct SeenBox {
    bool opened = false;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    int buttons = 0;
    QMessageBox::Icon icon = QMessageBox::Information;
    bool modal = false;
    QString readerText;  // the text a screen reader finds beside the label's
};

// Watches for the program's message box while a test shows one: once `ready` holds, reads
// the open dialog into `seen` and closes it, with its OK button where it has one. It only
// records, so whatever the test finds wrong with the box afterwards, the box is closed and
// Show returns; a box that is not modal is found among the windows as well.
class Dismisser {
public:
    explicit Dismisser(
        SeenBox& seen, std::function<bool()> ready = [] { return true; })
    {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [&seen, ready = std::move(ready)] {
            QDialog* dialog = OpenDialog();
            if (dialog == nullptr || !ready())
                return;
            seen.opened = true;
            seen.title = dialog->windowTitle();
            seen.modal = dialog->isModal();
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (box == nullptr) {
                dialog->reject();
                return;
            }
            seen.text = box->text();
            seen.format = box->textFormat();
            seen.buttons = static_cast<int>(box->buttons().size());
            seen.icon = box->icon();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            seen.readerText = box->accessibleDescription();
#else
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                seen.readerText = ok->accessibleDescription();
#endif
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        });
        poll_.start();
    }

private:
    static QDialog* OpenDialog()
    {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            return modal;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

private:
    QTimer poll_;
};

TEST(MessageBox, RealBoxShowsThePlainTextUnderTheTitleWithOneOkButton)
{
    SeenBox seen;
    const Dismisser dismisser(seen);
    MessageBox::Show(nullptr, std::string("GAME OVER!  <b>Ash</b>\r\nwins"));
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.title, QStringLiteral("brawlQuasar"));
    EXPECT_EQ(seen.text, QStringLiteral("GAME OVER!  <b>Ash</b>\nwins"));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Where Orca 48 reads an alert.
    EXPECT_EQ(seen.readerText, seen.text);
#else
    // Orca 43 reads the box itself: the button carries no second copy.
    EXPECT_EQ(seen.readerText, QString());
#endif
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_TRUE(seen.modal);
    EXPECT_FALSE(MessageBox::IsOpen());
}

// What a reader is given with a box: on Qt 6.8 the news said first and then the text, as the
// alert's description; before, the text on the button of a box whose window is not active
// (Orca 43 says only that button then). Each message has a box of its own, which its window
// keeps, hidden, for a while after it closes, and then frees.
TEST(MessageBox, ReadersGetTheNewsBeforeTheTextInABoxOfItsOwnFreedAWhileAfterItCloses)
{
    QWidget owner;  // never shown, so never the active window
    SeenBox first;
    {
        const Dismisser dismisser(first);
        MessageBox::Show(&owner, std::string("Game Over."), QStringLiteral("Ash used Punch"));
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    EXPECT_EQ(first.readerText, QStringLiteral("Ash used Punch\nGame Over."));
#else
    EXPECT_EQ(first.readerText, QStringLiteral("Game Over."));
#endif
    // Still there, hidden, when Show returns: readers may ask about it.
    const QList<QMessageBox*> afterFirst = owner.findChildren<QMessageBox*>();
    ASSERT_EQ(afterFirst.size(), 1);
    const QPointer<QMessageBox> firstBox = afterFirst.front();
    EXPECT_FALSE(firstBox->isVisible());
    SeenBox second;
    QMessageBox* secondBox = nullptr;
    {
        const Dismisser dismisser(second, [&] {
            secondBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return true;
        });
        MessageBox::Show(&owner, std::string("GAME OVER!"));
    }
    EXPECT_EQ(second.text, QStringLiteral("GAME OVER!"));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    EXPECT_EQ(second.readerText, QStringLiteral("GAME OVER!"));
#endif
    EXPECT_NE(secondBox, afterFirst.front());
    // Both go in the end.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return owner.findChildren<QMessageBox*>().isEmpty(); }, 30000));
}

TEST(MessageBox, TimerTicksAreDroppedWhileABoxIsOpenAndResumeAfterwards)
{
    ClockWindow window;
    window.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.ticks >= 2; }));

    // The box stays open until the window's timer has run out five times behind it.
    int timeouts = 0;
    QObject::connect(&window.Control<Timer>("tmrClock"), &QTimer::timeout, [&] { ++timeouts; });
    SeenBox seen;
    const Dismisser dismisser(seen, [&] { return timeouts >= 5; });
    const int before = window.ticks;
    MessageBox::Show(&window, QStringLiteral("paused"));
    ASSERT_TRUE(seen.opened);
    EXPECT_GE(timeouts, 5);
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
