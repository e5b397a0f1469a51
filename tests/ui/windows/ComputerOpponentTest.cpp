#include "opponent/Level.h"
#include "tests/support/windows/BattleWindowTest.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/controls/Label.h"
#include "ui/screen/controls/Rectangle.h"
#include "ui/screen/controls/Timer.h"
#include "ui/screen/desktop/MessageBox.h"
#include "ui/windows/ComputerTurns.h"
#include "ui/windows/PlayerKeys.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <string>

namespace brawl {
namespace {

// Long enough for the computer's answer on a loaded machine; a test ends as soon as its
// condition holds.
constexpr int PatienceMs = 20000;

const QColor Red = QColor::fromRgb(0xFF0000);
const QColor Blue = QColor::fromRgb(0x0000FF);

// A battle window whose player 2 is the computer at normal level; every roll is the highest.
class ComputerOpponent : public BattleWindowTest {
protected:
    ComputerOpponent()
        : BattleWindowTest(0.99f)
    {}

    void SetUp() override
    {
        ComputerTurns::SetLevel(Level::Normal);
        BattleWindowTest::SetUp();
    }

    int HistorySize() const { return The<QListWidget>("LstComments").count(); }
    QString HistoryLine(int row) const { return The<QListWidget>("LstComments").item(row)->text(); }
    bool Player2OnTurn() const
    {
        return The<Rectangle>("ShpBacklight2").FillColour() == Blue &&
               The<Rectangle>("ShpBacklight1").FillColour() != Red;
    }
    // The computer's single-shot timer, which runs while its answer is due.
    QTimer& Answer() const { return *window->findChild<QTimer*>(QStringLiteral("tmrComputer")); }
    // Waits until the computer's answer comes due, whatever it then does.
    void WaitUntilTheAnswerIsDue()
    {
        QSignalSpy due(&Answer(), &QTimer::timeout);
        ASSERT_TRUE(due.wait(PatienceMs));
    }
    // Player 1 moves; returns when the computer has answered or the fight has ended.
    void MoveAndAwaitTheAnswer(int digit)
    {
        const std::size_t messagesBefore = messages.size();
        Player1(digit);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !Player2OnTurn() || messages.size() > messagesBefore; }, PatienceMs));
    }
};

TEST_F(ComputerOpponent, AnswersEachMoveAboutASecondLaterWithTheFighterInChooser2)
{
    Choose("CmbChar01", "Ash");
    Choose("CmbChar02", "Brock");
    Click("CmdStart");
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        Player1(round == 2 ? 2 : 1);
        // The answer is not made at once: it waits on the window's timer.
        EXPECT_EQ(HistorySize(), 2 * round - 1);
        EXPECT_TRUE(Player2OnTurn());
        EXPECT_TRUE(Answer().isActive());
        EXPECT_EQ(Answer().interval(), ComputerTurns::DelayMs);
        ASSERT_TRUE(QTest::qWaitFor([&] { return HistorySize() == 2 * round; }, PatienceMs));
        EXPECT_TRUE(HistoryLine(2 * round - 1).startsWith(QStringLiteral("Brock"))) << round;
        EXPECT_EQ(The<Rectangle>("ShpBacklight1").FillColour(), Red);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ComputerOpponent, Player2sKeysDoNothingNeitherTheKeypadNorTheMainRow)
{
    PlayerKeys::SetMainRowForPlayer2(true);
    Choose("CmbChar01", "Ash");
    Choose("CmbChar02", "Brock");
    Click("CmdStart");
    Player1(1);
    for (const int digit : {1, 2, 3, 4})
        Player2(digit);
    for (const Qt::Key key : {Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0})
        QTest::keyClick(window->windowHandle(), key);
    EXPECT_EQ(HistorySize(), 1);
    EXPECT_TRUE(Player2OnTurn());
}

TEST_F(ComputerOpponent, PicksAndShowsAFighterWhenChooser2IsEmptyAtStart)
{
    Choose("CmbChar01", "Ash");
    Click("CmdStart");
    const QString picked = The<Chooser>("CmbChar02").Text();
    ASSERT_FALSE(picked.isEmpty());
    EXPECT_TRUE(The<Label>("LblChar2attack").Caption().startsWith(picked + "'s attacks"));
    EXPECT_EQ(The<Chooser>("CmbChar02").findText(picked), The<Chooser>("CmbChar02").currentIndex());
    MoveAndAwaitTheAnswer(1);
    EXPECT_TRUE(HistoryLine(1).startsWith(picked)) << HistoryLine(1).toStdString();
}

TEST_F(ComputerOpponent, WaitsWhileAMessageIsOpenAndAnswersAfterItIsDismissed)
{
    Choose("CmbChar01", "Ash");
    Choose("CmbChar02", "Brock");
    Click("CmdStart");
    Player1(1);
    int historyWhileOpen = -1;
    whileOpen = [&] {
        WaitUntilTheAnswerIsDue();
        historyWhileOpen = HistorySize();
    };
    MessageBox::Show(window, std::string("Look here"));
    EXPECT_EQ(historyWhileOpen, 1);
    EXPECT_TRUE(Player2OnTurn());
    EXPECT_TRUE(QTest::qWaitFor([&] { return HistorySize() == 2; }, PatienceMs));
}

TEST_F(ComputerOpponent, AnAnswerDueJustBeforeAClockTickIsThoughtOutJustAfterIt)
{
    Choose("CmbChar01", "Ash");
    Choose("CmbChar02", "Brock");
    Click("CmdStart");
    Player1(1);
    auto& clock = The<Timer>("tmrGameClock");
    QSignalSpy ticks(&clock, &Timer::Tick);
    int ticksAtTheAnswer = -1;
    QObject::connect(The<QListWidget>("LstComments").model(), &QAbstractItemModel::rowsInserted,
                     window, [&] { ticksAtTheAnswer = static_cast<int>(ticks.count()); });
    // The next tick 200 ms away, the one after at the clock's usual second; the answer due now.
    clock.start(200);
    QObject::connect(&clock, &Timer::Tick, window, [&clock] { clock.setInterval(1000); });
    QTimerEvent due(Answer().timerId());
    QCoreApplication::sendEvent(&Answer(), &due);
    EXPECT_EQ(HistorySize(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return HistorySize() == 2; }, PatienceMs));
    EXPECT_GE(ticksAtTheAnswer, 1);
}

TEST_F(ComputerOpponent, MakesNoMoveAfterStop)
{
    Choose("CmbChar01", "Ash");
    Choose("CmbChar02", "Brock");
    Click("CmdStart");
    Player1(1);
    Click("CmdStop");
    WaitUntilTheAnswerIsDue();
    EXPECT_EQ(HistorySize(), 1);
    // The fight ends at the next tick; the next one is the computer's to answer again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }, PatienceMs));
    EXPECT_EQ(messages.back(), "Game Over.");
    Click("CmdStart");
    MoveAndAwaitTheAnswer(1);
    EXPECT_EQ(HistorySize(), 2);
}

TEST_F(ComputerOpponent, MakesNoMoveAfterAKnockOutWhoeverWins)
{
    Choose("CmbChar01", "Ash");
    Choose("CmbChar02", "Brock");
    Click("CmdStart");
    // Heavy hits whenever they land, plain hits between.
    for (int move = 0; messages.empty() && move < 60; ++move)
        MoveAndAwaitTheAnswer(move % 3 == 0 ? 3 : 1);
    ASSERT_FALSE(messages.empty());
    ASSERT_EQ(messages.front().rfind("GAME OVER!", 0), 0u) << messages.front();
    // Keys still reach the fight until the next tick: player 1 moves once more if the computer
    // won. Either way player 2 has the turn, and the computer lets it pass.
    if (!Player2OnTurn())
        Player1(1);
    ASSERT_TRUE(Player2OnTurn());
    const int history = HistorySize();
    WaitUntilTheAnswerIsDue();
    EXPECT_EQ(HistorySize(), history);
    EXPECT_TRUE(Player2OnTurn());
}

TEST_F(ComputerOpponent, ClosingTheWindowWhileAnAnswerIsDueTakesTheAnswerWithIt)
{
    Choose("CmbChar01", "Ash");
    Choose("CmbChar02", "Brock");
    Click("CmdStart");
    Player1(1);
    const QPointer<QTimer> answer = &Answer();
    ASSERT_TRUE(answer->isActive());
    window->close();
    EXPECT_FALSE(window->IsLoaded());
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.isNull(); }, PatienceMs));
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace brawl
