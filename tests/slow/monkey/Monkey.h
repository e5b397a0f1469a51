#pragma once

#include "BattleState.h"
#include "tests/support/screen/DigitReader.h"

#include "data/FighterTable.h"
#include "opponent/Level.h"
#include "ui/screen/desktop/MessageBox.h"

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>

class QTimer;
class QWindow;

namespace brawl {

class Form;
class FrmBattle;
class FrmProfile;
class frmSplash;
struct KeyKind;

// A randomized user of the whole program: it starts at the splash window and, drawing every
// choice from one seeded generator, presses keys of every kind (with and without Shift, Num
// Lock and auto-repeat, with and without the native scan codes X delivers), clicks every
// control of every window, picks fighters from the choosers' lists, makes the fight clock
// tick, dismisses the messages (now and then asking the open windows to close first, in the
// message's own event loop, as the window system would), opens and closes the profile viewer,
// closes the battle window and starts the program again once none of its windows is left. After
// every event it checks what the windows show against the rules of the game.
//
// With a computer level, the battle windows it opens have the computer as player 2: then it
// also makes the computer's answer come due at random moments (as events of their own, while
// messages are open and just after the battle window was closed) and checks that the computer
// moves only as player 2 of a running fight and that player 2's keys move nobody.
//
// The battle window it plays gets its damage rolls from the same seed, so a seed replays a
// run exactly. While it runs it presents the program's messages itself and counts program
// ends instead of quitting; it needs the program's application object and no window loaded.
// A warning from Qt or the program breaks the run as any other rule does, except the notices
// of the offscreen platform about what it cannot do (raise a window, grab the keyboard).
class Monkey {
public:
    explicit Monkey(std::uint32_t seed, std::optional<Level> computer = std::nullopt);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Drives `events` events and returns "" when every check held, otherwise the first broken
    // rule with the events that led to it. Leaves no window loaded.
    std::string Run(int events);
    // One line per kind of event and outcome: how often it happened.
    std::string Tally() const;

private:
    // What the program showed before an event, to compare with what it shows after.
    struct Before {
        QPointer<FrmBattle> battle;
        std::optional<BattleState> state;
        int ticks = 0;
        int programEnds = 0;
    };
    enum class Kind {
        KeyToBattle,
        KeyToOther,
        Click,
        Choice,
        Tick,
        Answer,
        Close,
        Restart,
        Idle
    };

    void Step();
    void Restart();
    void SplashEvent(frmSplash& splash);
    void KeyEvent(Form& window);
    void ClickEvent(Form& window);
    void PopupEvent(QWidget& popup);
    void TickEvent(FrmBattle& battle);
    void AnswerEvent(FrmBattle& battle);
    void CloseEvent(FrmBattle& battle);
    void Idle();

    void Press(QWindow& window, const KeyKind& key, int repeats);
    void SendKey(QWindow& window, const KeyKind& key, bool press, bool repeat, bool native);
    void MouseClick(QWindow& window, QPoint at);
    void FireTimer(FrmBattle& battle);
    // The computer's timer while its answer is pending, or null.
    static QTimer* PendingAnswer(FrmBattle& battle);
    // Makes the computer's pending answer come due now; false when none is pending.
    static bool FireAnswer(FrmBattle& battle);
    void Present(const QString& text);
    void CloseWhileOpen();
    Form* Front();
    void Watch(FrmBattle& battle);

    Before Snapshot();
    std::string Check(const Before& before);
    std::string CheckBattle(const Before& before, const FrmBattle& battle);
    // Whether the event checked may have let the computer move: its answer came due, or the
    // event loop ran.
    bool ComputerMayAnswer() const;
    // With the computer as player 2, after an event that added a move to the history.
    std::string CheckComputerMove(const Before& before, const BattleState& state) const;
    std::string CheckViewer(const FrmProfile& viewer) const;
    void Settle();

    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    void Log(std::string event);
    void Count(const std::string& what, int times = 1) { tally_[what] += times; }

    std::mt19937 random_;
    FighterTable fighters_;
    DigitReader digits_;
    MessageBox::Presenter previousPresenter_;
    QtMessageHandler previousHandler_ = nullptr;

    QPointer<Form> front_;
    QPointer<FrmBattle> watched_;
    int ticksHeard_ = 0;
    int programEnds_ = 0;
    int timestamp_ = 0;
    bool tickDuringMessage_ = false;
    bool computer_ = false;
    bool stopped_ = false;              // STOP was clicked in the running fight
    std::string computerMovedWrongly_;  // a move of the computer outside a Check
    std::string closeWhileOpen_;  // what went wrong with a close request while a message was open

    // The event being checked.
    Kind kind_ = Kind::Idle;
    QStringList messages_;
    std::optional<bool> splashShouldOpenBattle_;

    std::deque<std::string> recent_;
    std::map<std::string, int> tally_;
};

}  // namespace brawl
