#include "ui/windows/FrmBattle.h"

#include "res/Pictures.h"
#include "tests/support/battle/ScriptedRandom.h"
#include "tests/support/screen/Choosing.h"
#include "tests/support/screen/DigitReader.h"
#include "tests/support/windows/BattleWindowTest.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/controls/Label.h"
#include "ui/screen/controls/Picture.h"
#include "ui/screen/controls/Rectangle.h"
#include "ui/screen/controls/Timer.h"
#include "ui/screen/desktop/MessageBox.h"
#include "ui/screen/form/FormInstances.h"
#include "ui/windows/FrmProfile.h"
#include "ui/windows/PlayerKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brawl {
namespace {

// With this roll a plain hit does 74 and a heavy hit 184, before modifiers.
constexpr float HighestRoll = 0.99f;

const QColor Red = QColor::fromRgb(0xFF0000);
const QColor Blue = QColor::fromRgb(0x0000FF);
const QColor Black = QColor::fromRgb(0x000000);

const std::vector<const char*> Points1{"ImgChar11", "ImgChar12", "ImgChar13"};
const std::vector<const char*> Points2{"ImgChar21", "ImgChar22", "ImgChar23"};
const std::vector<const char*> Clock{"ImgMin", "ImgSec10", "ImgSec1"};

class BattleWindow : public BattleWindowTest {
protected:
    BattleWindow()
        : BattleWindowTest(HighestRoll)
    {}

    std::string Readout(const std::vector<const char*>& names)
    {
        return digits_.Readout(*window, names);
    }

    // One tick of the fight clock, as the timer raises it.
    void Tick() { emit The<Timer>("tmrGameClock").Tick(); }

    QStringList History() const
    {
        QStringList lines;
        const auto& list = The<QListWidget>("LstComments");
        for (int i = 0; i < list.count(); ++i)
            lines << list.item(i)->text();
        return lines;
    }

    bool Choosing() const
    {
        return The<Chooser>("CmbChar01").isEnabled() && The<Chooser>("CmbChar02").isEnabled() &&
               The<QPushButton>("CmdStart").isEnabled() &&
               !The<QPushButton>("CmdStop").isEnabled() && !The<Timer>("tmrGameClock").Enabled();
    }

    // Ash (player 1) against Brock (player 2), fight started.
    void StartAshAgainstBrock()
    {
        Choose("CmbChar01", "Ash");
        Choose("CmbChar02", "Brock");
        Click("CmdStart");
    }

private:
    DigitReader digits_;
};

TEST_F(BattleWindow, OpensReadyForChoosingWithEmptyChoosersBlankReadoutsAndLitLights)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("brawlQuasar"));
    EXPECT_EQ(window->size(), QSize(620, 449));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    const QStringList names{"Ash",       "Brock",         "Butch",
                            "Cassidy",   "Dusktabby",     "Frantic Sigil Torvel Q",
                            "Gary",      "Giovanni",      "James",
                            "Jessie",    "Meowth",        "Misty",
                            "Nurse Joy", "Officer Jenny", "Plinthora",
                            "Quibblix",  "Quilla 042",    "QZ7R",
                            "Velmira",   "Zestra Hopple"};
    for (const char* chooser : {"CmbChar01", "CmbChar02"}) {
        const auto& box = The<Chooser>(chooser);
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        EXPECT_EQ(items, names) << chooser;
        EXPECT_EQ(box.Text(), QString()) << chooser;
        EXPECT_TRUE(box.isEnabled()) << chooser;
    }
    EXPECT_EQ(The<Chooser>("CmbChar01").toolTip(), QStringLiteral("Fighter # 1"));
    EXPECT_EQ(The<Chooser>("CmbChar02").toolTip(), QStringLiteral("Fighter # 2"));

    EXPECT_EQ(The<Label>("LblChar1Attack").Caption(), QStringLiteral("Select Characters..."));
    EXPECT_EQ(The<Label>("LblChar2attack").Caption(), QStringLiteral("Then click START!"));
    EXPECT_EQ(The<Label>("LblMove").Caption(), QString());
    EXPECT_EQ(History(), QStringList());
    for (const char* portrait : {"ImgChar01", "ImgChar02"}) {
        EXPECT_EQ(The<Picture>(portrait).Pixmap().toImage(), Pictures::Placeholder().toImage());
        EXPECT_EQ(The<Picture>(portrait).size(), QSize(200, 200));
    }

    EXPECT_EQ(Readout(Clock), "500");
    EXPECT_EQ(Readout(Points1), "---");
    EXPECT_EQ(Readout(Points2), "---");
    EXPECT_EQ(The<Rectangle>("ShpBacklight1").FillColour(), Red);
    EXPECT_EQ(The<Rectangle>("ShpBacklight2").FillColour(), Blue);

    // The profiles caption is too wide for one line of its face and wraps; the others fit.
    EXPECT_EQ(The<QPushButton>("CmdProfile").text(), QStringLiteral("Character\nProfiles!!!"));
    EXPECT_EQ(The<QPushButton>("CmdStart").text(), QStringLiteral("START!!!"));
    EXPECT_EQ(The<QPushButton>("CmdStop").text(), QStringLiteral("STOP!!!"));
    EXPECT_TRUE(Choosing());
    EXPECT_EQ(The<Timer>("tmrGameClock").interval(), 1000);
    EXPECT_EQ(window->focusWidget(), &The<QPushButton>("CmdStart"));
}

TEST_F(BattleWindow, TabVisitsTheControlsInFocusOrderSkippingTheDisabledStop)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    std::vector<QString> visited;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        visited.push_back(window->focusWidget()->objectName());
    }
    EXPECT_EQ(visited, (std::vector<QString>{"CmbChar02", "CmbChar01", "LstComments", "CmdProfile",
                                             "CmdStart"}));
}

TEST_F(BattleWindow, ChoosingAFighterShowsItsMoveListAndPortraitOrHidesThePortrait)
{
    struct Case {
        const char* chooser;
        const char* name;
        const char* moveList;
        const char* portrait;
        const char* picture;  // none: the portrait control is hidden
        QSize size;
    };
    const Case cases[] = {
        {"CmbChar01", "QZ7R", "LblChar1Attack", "ImgChar01", "QZ7R", {200, 314}},
        {"CmbChar01", "Ash", "LblChar1Attack", "ImgChar01", nullptr, {200, 314}},
        {"CmbChar01",
         "Frantic Sigil Torvel Q",
         "LblChar1Attack",
         "ImgChar01",
         "FRANTICSIGILTORVELQ",
         {200, 440}},
        {"CmbChar01", "Zestra Hopple", "LblChar1Attack", "ImgChar01", "ZESTRAHOPPLE", {180, 336}},
        // Player 2's portrait is cut to 2280 twips (152 px) after every choice.
        {"CmbChar02", "Brock", "LblChar2attack", "ImgChar02", nullptr, {200, 152}},
        {"CmbChar02", "Velmira", "LblChar2attack", "ImgChar02", "VELMIRA", {200, 152}},
        {"CmbChar02", "Dusktabby", "LblChar2attack", "ImgChar02", "DUSKTABBY", {200, 152}},
        {"CmbChar02", "Zestra Hopple", "LblChar2attack", "ImgChar02", "ZESTRAHOPPLE", {180, 152}},
        {"CmbChar02", "QZ7R", "LblChar2attack", "ImgChar02", "QZ7R", {200, 152}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chooser) + " " + c.name);
        Choose(c.chooser, c.name);
        EXPECT_TRUE(The<Label>(c.moveList).Caption().startsWith(QString(c.name) + "'s attacks"));
        const auto& portrait = The<Picture>(c.portrait);
        EXPECT_EQ(portrait.isVisible(), c.picture != nullptr);
        if (c.picture != nullptr) {
            EXPECT_EQ(portrait.Pixmap().toImage(), Pictures::ByName(QString(c.picture)).toImage());
        }
        EXPECT_EQ(portrait.size(), c.size);
        // The portraits' places in the battle window's design, in pixels: checked as such.
        EXPECT_EQ(portrait.pos(),
                  c.portrait == std::string("ImgChar01") ? QPoint(8, 112) : QPoint(416, 112));
    }
    // The last choice of each side stands; the same fighter on both sides is allowed.
    EXPECT_EQ(The<Label>("LblChar1Attack").Caption(),
              QStringLiteral("Zestra Hopple's attacks follow:\r\n1: Pooey Doll\r\n"
                             "2: Tutu Kojiro Doll\r\n3: Lifesize Brannoc Doll\r\n"
                             "4: Bishounen Doll Shield\r\n"));
    Choose("CmbChar02", "Ash");
    EXPECT_EQ(The<Label>("LblChar2attack").Caption(),
              QStringLiteral("Ash's attacks follow:\r\n1: Punch\r\n2: BadgeBrag\r\n"
                             "3: Pikachu\r\n4: Stubborness\r\n"));
    EXPECT_EQ(The<Chooser>("CmbChar01").Text(), QStringLiteral("Zestra Hopple"));
}

TEST_F(BattleWindow, TheGroundHidesThePortraitBelowTheLightsAndTheLightsCarryTheirCaptions)
{
    Choose("CmbChar01", "Frantic Sigil Torvel Q");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QImage screen = window->grab().toImage();
    // Inside the portrait frame the portrait shows; below 3960 twips (264 px) the black
    // ground covers the rest of it.
    const QImage portrait = The<Picture>("ImgChar01").Pixmap().toImage();
    const QPoint origin = The<Picture>("ImgChar01").pos();
    EXPECT_EQ(screen.pixelColor(100, 200), portrait.pixelColor(QPoint(100, 200) - origin));
    for (const int y : {266, 300, 370}) {
        ASSERT_NE(portrait.pixelColor(QPoint(100, y) - origin), Black) << y;
        EXPECT_EQ(screen.pixelColor(100, y), Black) << y;
    }
    // The lit lights show through their transparent "Ready!!" captions.
    EXPECT_EQ(screen.pixelColor(20, 276), Red);
    EXPECT_EQ(screen.pixelColor(600, 276), Blue);
}

TEST_F(BattleWindow, StartKeysAndTicksDriveReadoutsLightsCaptionAndHistory)
{
    StartAshAgainstBrock();
    EXPECT_FALSE(The<Chooser>("CmbChar01").isEnabled());
    EXPECT_FALSE(The<Chooser>("CmbChar02").isEnabled());
    EXPECT_FALSE(The<QPushButton>("CmdStart").isEnabled());
    EXPECT_TRUE(The<QPushButton>("CmdStop").isEnabled());
    EXPECT_TRUE(The<Timer>("tmrGameClock").Enabled());
    EXPECT_EQ(Readout(Points1), "600");
    EXPECT_EQ(Readout(Points2), "600");
    EXPECT_EQ(Readout(Clock), "500");

    Tick();
    EXPECT_EQ(Readout(Clock), "459");

    // A key of the player not on turn does nothing.
    Player2(1);
    EXPECT_EQ(History(), QStringList());

    Player1(3);
    const QString heavy = QStringLiteral("Ash used Pikachu on Brock for 184 HP Damage!");
    EXPECT_EQ(Readout(Points2), "416");
    EXPECT_EQ(The<Label>("LblMove").Caption(), heavy);
    EXPECT_EQ(The<Rectangle>("ShpBacklight1").FillColour(), Black);
    EXPECT_EQ(The<Rectangle>("ShpBacklight2").FillColour(), Blue);

    Player1(1);
    Player2(1);
    const QString plain = QStringLiteral("Brock used Vulpix on Ash for 74 HP Damage!");
    EXPECT_EQ(Readout(Points1), "526");
    EXPECT_EQ(The<Label>("LblMove").Caption(), plain);
    EXPECT_EQ(History(), (QStringList{heavy, plain}));
    EXPECT_EQ(The<Rectangle>("ShpBacklight1").FillColour(), Red);
    EXPECT_EQ(The<Rectangle>("ShpBacklight2").FillColour(), Black);

    for (int i = 0; i < 59; ++i)
        Tick();
    EXPECT_EQ(Readout(Clock), "400");
    EXPECT_TRUE(messages.empty());
}

TEST_F(BattleWindow, KnockOutNamesTheWinnerAndTheNextTickReturnsTheWindowToChoosing)
{
    StartAshAgainstBrock();
    std::string shownDuringMessage;
    whileOpen = [&] { shownDuringMessage = Readout(Points2); };
    // Ash hits 184, 74, 74, 184, 74, 74 (the heavy hit rests two moves); Brock hits 74 each.
    for (const int move : {3, 1, 1, 3, 1}) {
        Player1(move);
        Player2(1);
    }
    EXPECT_EQ(Readout(Points2), "010");
    EXPECT_TRUE(messages.empty());

    Player1(1);
    EXPECT_EQ(messages, std::vector<std::string>{"GAME OVER!  Ash WINS!!!"});
    EXPECT_EQ(shownDuringMessage, "010");
    EXPECT_EQ(Readout(Points2), "000");
    // The knock-out still passes the turn; the clock runs on until the next tick.
    EXPECT_EQ(The<Rectangle>("ShpBacklight2").FillColour(), Blue);
    EXPECT_TRUE(The<Timer>("tmrGameClock").Enabled());
    EXPECT_FALSE(Choosing());

    whileOpen = [&] { shownDuringMessage = Readout(Clock); };
    Tick();
    EXPECT_EQ(messages.back(), "Game Over.");
    EXPECT_EQ(shownDuringMessage, "500");
    EXPECT_TRUE(Choosing());
    EXPECT_EQ(Readout(Clock), "000");

    // The next fight runs its full length again: the first tick shows 4:59.
    Click("CmdStart");
    EXPECT_EQ(History(), QStringList());
    EXPECT_EQ(Readout(Points2), "600");
    Tick();
    EXPECT_EQ(Readout(Clock), "459");
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(BattleWindow, StopEndsTheFightAtTheNextTickAndMovesCountUntilThen)
{
    StartAshAgainstBrock();
    Tick();
    Click("CmdStop");
    EXPECT_EQ(Readout(Clock), "459");
    EXPECT_TRUE(The<QPushButton>("CmdStop").isEnabled());
    Player1(1);
    EXPECT_EQ(Readout(Points2), "526");

    Tick();
    EXPECT_EQ(messages, std::vector<std::string>{"Game Over."});
    EXPECT_TRUE(Choosing());
    EXPECT_EQ(Readout(Clock), "000");
    // What the fight left stays on show until the next START.
    EXPECT_EQ(Readout(Points2), "526");
    EXPECT_EQ(History().size(), 1);
}

TEST_F(BattleWindow, KeysReachTheBoutWhateverHasTheFocusAndStillReachTheFocusedControl)
{
    auto& chooser = The<Chooser>("CmbChar02");
    chooser.setFocus();
    ASSERT_EQ(window->focusWidget(), &chooser);
    // Before the first fight both fighters have 0 hit points: a plain hit knocks out both.
    Player1(1);
    EXPECT_EQ(messages, (std::vector<std::string>{"GAME OVER!   WINS!!!", "GAME OVER!   WINS!!!"}));
    EXPECT_EQ(History(), QStringList{" used HarvestMoonChicken Summon on  for 74 HP Damage!"});

    // The chooser got the arrow key too: it chose its first fighter, as a click would.
    QTest::keyClick(window->windowHandle(), Qt::Key_Down);
    EXPECT_EQ(chooser.Text(), QStringLiteral("Ash"));
    EXPECT_TRUE(The<Label>("LblChar2attack").Caption().startsWith(QStringLiteral("Ash's")));
    // Player 2 is on turn now and moves with the keypad while the chooser keeps the focus.
    Player2(4);
    EXPECT_EQ(History().last(),
              QStringLiteral("Ash used Stubborness; Defense up 25% for five turns!"));
}

TEST_F(BattleWindow, NoTickReachesTheBoutWhileAMessageIsOpen)
{
    StartAshAgainstBrock();
    for (const int move : {3, 1, 1, 3, 1}) {
        Player1(move);
        Player2(1);
    }
    // A quick clock, and a knock-out message that stays open until the clock has run out five
    // times behind it. (A message opened by a tick itself cannot show this: Qt never fires a
    // timer again while its own time-out is being handled.)
    auto& clock = The<Timer>("tmrGameClock");
    clock.setInterval(5);
    int timeouts = 0;
    QObject::connect(&clock, &QTimer::timeout, [&] { ++timeouts; });
    int timeoutsWhileOpen = 0;
    std::size_t messagesWhileOpen = 0;
    std::string clockWhileOpen;
    whileOpen = [&] {
        if (messages.size() != 1)
            return;
        const int from = timeouts;
        if (QTest::qWaitFor([&] { return timeouts >= from + 5; }, 20000))
            timeoutsWhileOpen = timeouts - from;
        messagesWhileOpen = messages.size();
        clockWhileOpen = Readout(Clock);
    };
    Player1(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Choosing(); }, 30000));
    EXPECT_GE(timeoutsWhileOpen, 5);
    // No tick during the knock-out message moved the clock or ended the fight; the first one
    // after it ended the fight.
    EXPECT_EQ(clockWhileOpen, "500");
    EXPECT_EQ(messagesWhileOpen, 1u);
    EXPECT_EQ(messages, (std::vector<std::string>{"GAME OVER!  Ash WINS!!!", "Game Over."}));
    EXPECT_EQ(Readout(Clock), "000");
}

TEST_F(BattleWindow, WithoutAKeypadPlayer2MayMoveWithTheMainKeyboards7To0)
{
    StartAshAgainstBrock();
    const auto mainKey = [this](Qt::Key key) { QTest::keyClick(window->windowHandle(), key); };
    // As the program starts: 7 to 0 are no move keys.
    Player1(1);
    const QStringList before = History();
    for (const Qt::Key key : {Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0})
        mainKey(key);
    EXPECT_EQ(History(), before);

    // Given to player 2, they are moves 1 to 4 and the keypad still works.
    PlayerKeys::SetMainRowForPlayer2(true);
    mainKey(Qt::Key_7);
    Player1(2);
    mainKey(Qt::Key_8);
    Player1(4);
    mainKey(Qt::Key_0);
    Player1(1);
    Player2(1);
    Player1(1);
    mainKey(Qt::Key_9);
    // Still player 2's keys only: on player 1's turn they do nothing.
    mainKey(Qt::Key_7);
    const QStringList lines = History();
    ASSERT_EQ(lines.size(), 10);
    for (const int move : {1, 3, 5, 7, 9})
        EXPECT_TRUE(lines[move].startsWith(QStringLiteral("Brock"))) << lines[move].toStdString();
    EXPECT_EQ(lines[3],
              QStringLiteral(
                  "Brock used Breeder's Wisdom on Ash; Ash's attack down by 1/2 for two turns!"));
}

TEST_F(BattleWindow, ClosingTheWindowDuringAFightEndsItSilently)
{
    StartAshAgainstBrock();
    Player1(1);
    // STOP makes the very next tick end the fight with a message, were the clock still running.
    Click("CmdStop");
    The<Timer>("tmrGameClock").setInterval(5);
    window->close();
    EXPECT_FALSE(window->IsLoaded());
    // A timer of the same interval started after the clock runs out after it: once it has
    // run out five times, so would the clock have, had closing left it running.
    int probeTimeouts = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] { ++probeTimeouts; });
    probe.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return probeTimeouts >= 5; }, 20000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(messages.empty());
}

TEST_F(BattleWindow, ProfilesButtonShowsTheViewerModelessAndOnlyBringsItForwardLater)
{
    Click("CmdProfile");
    FrmProfile* viewer = FormInstances::Loaded<FrmProfile>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(viewer->isModal());
    EXPECT_EQ(viewer->parentWidget(), nullptr);
    Click("CmdProfile");
    EXPECT_EQ(FormInstances::Loaded<FrmProfile>(), viewer);
    EXPECT_TRUE(window->isVisible());
}

// Reads the real box, then dismisses it; keys sent to the battle window meanwhile are lost.
TEST(BattleWindowMessage, KnockOutOpensTheRealBoxWithTheTitleAndTheWinner)
{
    QPointer<FrmBattle> window = new FrmBattle(std::make_unique<ScriptedRandom>(HighestRoll));
    window->Show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(ChooseFromList(window->Control<Chooser>("CmbChar01"), QStringLiteral("Velmira")));
    ASSERT_TRUE(ChooseFromList(window->Control<Chooser>("CmbChar02"), QStringLiteral("Plinthora")));
    QTest::mouseClick(&window->Control<QPushButton>("CmdStart"), Qt::LeftButton);
    // No tick ends the fight in a "Game Over." box while the test waits below.
    window->Control<Timer>("tmrGameClock").SetEnabled(false);

    QStringList titles;
    QStringList texts;
    QTimer dismisser;
    dismisser.setInterval(20);
    QObject::connect(&dismisser, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        titles << box->windowTitle();
        texts << box->text();
        // Player 1 is still on turn while the move's message is open.
        QTest::keyClick(window->windowHandle(), Qt::Key_1);
        box->button(QMessageBox::Ok)->click();
    });
    dismisser.start();

    for (const int move : {3, 1, 1, 3, 1}) {
        QTest::keyClick(window->windowHandle(), static_cast<Qt::Key>(Qt::Key_0 + move));
        QTest::keyClick(window->windowHandle(), Qt::Key_1, Qt::KeypadModifier);
    }
    QTest::keyClick(window->windowHandle(), Qt::Key_1);
    dismisser.stop();
    EXPECT_EQ(titles, QStringList{"brawlQuasar"});
    EXPECT_EQ(texts, QStringList{"GAME OVER!  Velmira WINS!!!"});
    // Eleven moves: the 1 pressed at the box made no second knock-out move.
    auto& history = window->Control<QListWidget>("LstComments");
    EXPECT_EQ(history.count(), 11);
    EXPECT_FALSE(MessageBox::IsOpen());
    // The window system gives the window the keyboard back (the offscreen platform does not by
    // itself): it returns to the fight history as the player left it, with no line chosen.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_TRUE(history.hasFocus());
    EXPECT_EQ(history.currentRow(), -1);
    window->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// How the window system asks a window to close while a message box is open.
struct CloseRequest {
    const char* how;
    std::function<void(QWidget&)> send;
};

// A close request to the battle window (and to the profile viewer, open beside it) in the
// middle of every kind of message box: the window stays, the handler that opened the box goes
// on once it is dismissed, and the window closes normally afterwards.
TEST(BattleWindowMessage, ACloseRequestWhileABoxIsOpenIsRefusedAndTheFightGoesOn)
{
    const std::vector<CloseRequest> requests{
        // A compositor's close (Wayland's xdg close, sway's kill): QWindow::close, which Qt
        // does not hold back for a window that a modal box blocks.
        {"the compositor's close", [](QWidget& w) { w.windowHandle()->close(); }},
        // The close box once the window system has let it through: a close event to the
        // window.
        {"a close event",
         [](QWidget& w) {
             QCloseEvent close;
             QCoreApplication::sendEvent(w.windowHandle(), &close);
         }},
    };
    struct Case {
        const char* box;
        std::vector<int> movesBefore;  // player 1 and player 2 alternately, then START
        bool start;
        bool stopAndTick;  // STOP, then one tick of the clock: "Game Over."
        int lastMove;      // player 1's move that opens the boxes; 0: none
        QStringList messages;
    };
    const std::vector<Case> cases{
        {"two knock-outs before the first START",
         {},
         false,
         false,
         1,
         {"GAME OVER!  Plinthora WINS!!!", "GAME OVER!  Velmira WINS!!!"}},
        {"a knock-out in a fight",
         {3, 1, 1, 1, 1, 1, 3, 1, 1, 1},
         true,
         false,
         1,
         {"GAME OVER!  Velmira WINS!!!"}},
        {"Game Over. at the tick after STOP", {}, true, true, 0, {"Game Over."}},
    };
    for (const CloseRequest& request : requests) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.box) + ", " + request.how);
            QPointer<FrmBattle> window =
                new FrmBattle(std::make_unique<ScriptedRandom>(HighestRoll));
            window->Show();
            QTest::mouseClick(&window->Control<QPushButton>("CmdProfile"), Qt::LeftButton);
            QPointer<FrmProfile> viewer = FormInstances::Loaded<FrmProfile>();
            ASSERT_NE(viewer, nullptr);
            ASSERT_TRUE(ChooseFromList(window->Control<Chooser>("CmbChar01"), "Velmira"));
            ASSERT_TRUE(ChooseFromList(window->Control<Chooser>("CmbChar02"), "Plinthora"));
            if (c.start)
                QTest::mouseClick(&window->Control<QPushButton>("CmdStart"), Qt::LeftButton);
            for (std::size_t i = 0; i < c.movesBefore.size(); ++i) {
                const auto key = static_cast<Qt::Key>(Qt::Key_0 + c.movesBefore[i]);
                QTest::keyClick(window->windowHandle(), key,
                                i % 2 == 0 ? Qt::NoModifier : Qt::KeypadModifier);
            }

            // At each box: both windows are asked to close, the requests are handled inside
            // the box's own event loop, and then the box is dismissed.
            QStringList texts;
            bool windowsStayed = true;
            QTimer atTheBox;
            atTheBox.setInterval(10);
            QObject::connect(&atTheBox, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr || texts.contains(box->text()))
                    return;
                texts << box->text();
                for (QWidget* target :
                     {static_cast<QWidget*>(viewer), static_cast<QWidget*>(window)})
                    request.send(*target);
                QCoreApplication::processEvents();
                windowsStayed = windowsStayed && window && window->IsLoaded() && viewer &&
                                viewer->IsLoaded() && box->isVisible();
                box->button(QMessageBox::Ok)->click();
            });
            atTheBox.start();
            if (c.stopAndTick) {
                QTest::mouseClick(&window->Control<QPushButton>("CmdStop"), Qt::LeftButton);
                emit window->Control<Timer>("tmrGameClock").Tick();
            }
            if (c.lastMove != 0)
                QTest::keyClick(window->windowHandle(),
                                static_cast<Qt::Key>(Qt::Key_0 + c.lastMove));
            atTheBox.stop();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            EXPECT_EQ(texts, c.messages);
            EXPECT_TRUE(windowsStayed);
            ASSERT_TRUE(window && window->IsLoaded() && window->isVisible());
            ASSERT_TRUE(viewer && viewer->IsLoaded());
            // The move that opened the boxes went on to its end: the turn passed.
            if (c.lastMove != 0) {
                EXPECT_EQ(window->Control<Rectangle>("ShpBacklight1").FillColour(), Black);
                EXPECT_EQ(window->Control<Rectangle>("ShpBacklight2").FillColour(), Blue);
            }
            // With no box open, a close request closes as ever.
            request.send(*viewer);
            request.send(*window);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(window.isNull());
            EXPECT_TRUE(viewer.isNull());
        }
    }
}

}  // namespace
}  // namespace brawl
