/*
 * Screen-reader checks of the program's windows. One test loads each window and requires every
 * named control to have a non-blank accessible name and a role more specific than a plain client
 * area. A fixture shows a battle window with a fixed roll and compares what the choosers,
 * readouts, move caption and history say with what the screen actually shows. Message boxes go to
 * an empty presenter, so none of them opens and blocks a test.
 */
#include "tests/support/Choosing.h"
#include "tests/support/DigitReader.h"
#include "tests/support/FixedRoll.h"
#include "ui/screen/Chooser.h"
#include "ui/screen/MessageBox.h"
#include "ui/screen/Picture.h"
#include "ui/screen/Timer.h"
#include "ui/windows/FrmBattle.h"
#include "ui/windows/FrmProfile.h"
#include "ui/windows/frmSplash.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace brawl {
namespace {

// Every draw gives a plain hit of 50 and a heavy hit of 160.
constexpr float MiddleRoll = 0.5f;

// The number a three-digit readout shows, leading zeros dropped, as a screen reader should say it.
QString Shown(const FrmBattle& window, const std::vector<const char*>& digits)
{
    // A fresh reader learns the digit pictures on its first Read.
    DigitReader reader;
    int number = 0;
    for (const char* digit : digits) {
        const int value = reader.Read(window.Control<Picture>(digit));
        // A blank or unknown digit reads as a negative value and fails here instead of silently
        // lowering the number.
        EXPECT_GE(value, 0) << digit;
        // Leading zeros vanish in the arithmetic: the pictures 0, 5, 0 give 0, then 5, then 50,
        // shown as "50".
        number = number * 10 + value;
    }
    return QString::number(number);
}

QString Said(const QWidget& control, QAccessible::Text text)
{
    QAccessibleInterface* face =
        QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&control));
    // A widget without an interface yields a marker text that no expected string equals, so the
    // comparison fails visibly.
    return face == nullptr ? QStringLiteral("<none>") : face->text(text);
}

TEST(ScreenReaders, EveryControlOfEveryWindowHasANameAndNoneIsAFiller)
{
    std::vector<std::unique_ptr<Form>> windows;
    // The fixed roll is not needed for names and roles; it only satisfies the battle window's
    // constructor.
    windows.push_back(std::make_unique<FrmBattle>(std::make_unique<FixedRoll>(MiddleRoll)));
    windows.push_back(std::make_unique<FrmProfile>());
    windows.push_back(std::make_unique<frmSplash>());
    for (const auto& window : windows) {
        window->Load();
        int controls = 0;
        // findChildren searches recursively, so controls nested in frames are checked too.
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // Only the program's named controls count; the helper widgets Qt creates inside its
            // widgets carry qt_ names.
            if (control->objectName().isEmpty() || control->objectName().startsWith(u"qt_"))
                continue;
            ++controls;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(face, nullptr);
            EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty())
                << window->metaObject()->className() << " " << control->objectName().toStdString();
            // Client is the role a plain widget gets when nothing more specific applies, which
            // tells a reader nothing.
            EXPECT_NE(face->role(), QAccessible::Client) << control->objectName().toStdString();
        }
        // Guards against a window whose controls were never created, which would let the loop pass
        // with nothing checked.
        EXPECT_GT(controls, 8) << window->metaObject()->className();
    }
}

// A shown battle window in which every roll is MiddleRoll, so hits do known damage; QPointer turns
// null if the window is deleted, which TearDown checks before unloading it.
class FightRead : public testing::Test {
protected:
    void SetUp() override
    {
        // The empty presenter keeps any message box from opening and blocking the test; the
        // previous presenter is restored in TearDown.
        previous_ = MessageBox::SetPresenter([](QWidget*, const QString&) {});
        window = new FrmBattle(std::make_unique<FixedRoll>(MiddleRoll));
        window->Show();
    }
    void TearDown() override
    {
        MessageBox::SetPresenter(previous_);
        if (window)
            window->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class T>
    T& The(const char* name) const
    {
        return window->Control<T>(name);
    }
    QString Description(const char* name) const
    {
        return Said(The<QWidget>(name), QAccessible::Description);
    }
    void Choose(const char* chooser, const QString& name)
    {
        ASSERT_TRUE(ChooseFromList(The<Chooser>(chooser), name)) << name.toStdString();
    }
    void Player1(int digit)
    {
        // No keypad modifier, so the window takes this as player 1's key.
        QTest::keyClick(window->windowHandle(), static_cast<Qt::Key>(Qt::Key_0 + digit));
    }

    QPointer<FrmBattle> window;

private:
    MessageBox::Presenter previous_;
};

TEST_F(FightRead, ChoosersSayTheirPurposeAndTheirChoice)
{
    // The name keeps the chooser's purpose; the current choice is added only to the description.
    EXPECT_EQ(Said(The<Chooser>("CmbChar01"), QAccessible::Name),
              QStringLiteral("Fighter 1 chooser"));
    Choose("CmbChar01", "Ash");
    Choose("CmbChar02", "Quilla 042");
    EXPECT_EQ(Description("CmbChar01"), QStringLiteral("Fighter 1 chooser: Ash"));
    EXPECT_EQ(Description("CmbChar02"), QStringLiteral("Fighter 2 chooser: Quilla 042"));
}

TEST_F(FightRead, ReadoutsSayHitPointsTimeAndTurnInWords)
{
    // Before a fight the clock reads 5:00, the lights say both are ready, no points are shown.
    EXPECT_EQ(Description("Shape3"), QStringLiteral("Remaining time: 5:00"));
    EXPECT_EQ(Description("ShpBacklight1"), QStringLiteral("Player 1 ready"));
    EXPECT_EQ(Description("ShpBacklight2"), QStringLiteral("Player 2 ready"));
    EXPECT_EQ(Description("Shape1"), QString());

    Choose("CmbChar01", "Ash");
    Choose("CmbChar02", "Brock");
    QTest::mouseClick(&The<QPushButton>("CmdStart"), Qt::LeftButton);
    const std::vector<const char*> points1{"ImgChar11", "ImgChar12", "ImgChar13"};
    const std::vector<const char*> points2{"ImgChar21", "ImgChar22", "ImgChar23"};
    // Kept so that the check below can show that the hit changed what player 2's readout says.
    const QString start2 = Description("Shape2");
    EXPECT_EQ(Description("Shape1"), "Player 1 hit points: " + Shown(*window, points1));
    EXPECT_EQ(start2, "Player 2 hit points: " + Shown(*window, points2));

    // Player 1's plain hit lowers player 2's points; the turn passes to player 2.
    Player1(1);
    // Read after the hit, so that the description and the pictures are compared in the same state.
    EXPECT_EQ(Description("Shape2"), "Player 2 hit points: " + Shown(*window, points2));
    EXPECT_NE(Description("Shape2"), start2);
    EXPECT_EQ(Description("ShpBacklight1"), QStringLiteral("Player 1 waits"));
    EXPECT_EQ(Description("ShpBacklight2"), QStringLiteral("Player 2's turn"));

    // Emitting Tick directly runs one clock step without waiting for the timer to fire.
    emit The<Timer>("tmrGameClock").Tick();
    EXPECT_EQ(Description("Shape3"), QStringLiteral("Remaining time: 4:59"));
}

TEST_F(FightRead, EachMoveIsReadOnTheCaptionAndAsTheNewestHistoryLine)
{
    Choose("CmbChar01", "Ash");
    Choose("CmbChar02", "Brock");
    QTest::mouseClick(&The<QPushButton>("CmdStart"), Qt::LeftButton);
    auto& history = The<QListWidget>("LstComments");
    for (int move = 0; move < 2; ++move) {
        // The second move is a keypad digit, player 2's, because the turn passed to player 2 after
        // player 1's hit.
        if (move == 0)
            Player1(1);
        else
            QTest::keyClick(window->windowHandle(), Qt::Key_2, Qt::KeypadModifier);
        // Each move appends one line, so after move n, counted from 0, there are n + 1 lines.
        ASSERT_EQ(history.count(), move + 1);
        const QString sentence = history.item(move)->text();
        EXPECT_EQ(Said(The<QWidget>("LblMove"), QAccessible::Name), QStringLiteral("Last move"));
        EXPECT_EQ(Description("LblMove"), sentence);
        EXPECT_EQ(Description("LstComments"), sentence);
        // The new line is the list's newest accessible child.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&history);
        ASSERT_EQ(list->childCount(), move + 1);
        // Lines are appended, so the child at index move is the line just added.
        EXPECT_EQ(list->child(move)->text(QAccessible::Name), sentence);
    }

    // START empties the history and with it what the list says.
    QTest::mouseClick(&The<QPushButton>("CmdStop"), Qt::LeftButton);
    emit The<Timer>("tmrGameClock").Tick();
    QTest::mouseClick(&The<QPushButton>("CmdStart"), Qt::LeftButton);
    EXPECT_EQ(history.count(), 0);
    EXPECT_EQ(Description("LstComments"), QString());
}

}  // namespace
}  // namespace brawl
