/*
 * Drives the program with random events taken from a seeded generator and checks, after each
 * event, that the windows still keep their rules. For each event, Run takes a snapshot, lets Step
 * choose one event from what is open, then lets Settle deliver what the event queued, and finally
 * lets Check compare the result with the snapshot. The constructor installs a message presenter, a
 * warning collector and a program-end counter; the destructor restores the presenter and the
 * handler. Present stands in for the message box and fires ticks and answers as the real box's
 * event loop would. Per-event records are cleared at the start of each event, and recent_ keeps
 * the log for a failure report.
 */
#include "Monkey.h"

#include "tests/support/battle/SeededRandom.h"
#include "WindowCloser.h"

#include "data/PortraitKey.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/controls/Frame.h"
#include "ui/screen/controls/Label.h"
#include "ui/screen/controls/Picture.h"
#include "ui/screen/controls/Timer.h"
#include "ui/screen/form/FormInstances.h"
#include "ui/screen/form/WindowRegistry.h"
#include "ui/windows/ComputerTurns.h"
#include "ui/windows/FrmBattle.h"
#include "ui/windows/FrmProfile.h"
#include "ui/windows/frmSplash.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimerEvent>
#include <QWindow>

#include <initializer_list>
#include <iterator>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace brawl {

// A kind of key press as X delivers it: the Qt key and text, and the native scan code and
// modifier state that come with it.
struct KeyKind {
    // Used only in log lines.
    std::string name;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    // scanCode and nativeModifiers are used only when SendKey delivers the key natively.
    quint32 scanCode;
    quint32 nativeModifiers;
};

namespace {

// Modifier bits that are ORed into KeyKind::nativeModifiers for native key events.
constexpr quint32 ShiftMask = 0x01;
constexpr quint32 ControlMask = 0x04;
constexpr quint32 AltMask = 0x08;
constexpr quint32 NumLockMask = 0x10;

// The number of log lines kept for a failure report; Log drops the oldest line once this many are
// held.
constexpr std::size_t RecentEvents = 12;
constexpr int IdleEvery = 500;  // events between two runs of the event loop (painting)

// "<prefix><number>", e.g. "F12". Appended rather than written "F" + std::to_string(n): that
// inserts at the front of the number's string, where GCC 12 at -O3 warns of an overlapping
// memcpy inside libstdc++ that cannot happen (-Wrestrict).
std::string Numbered(const char* prefix, int number)
{
    std::string name = prefix;
    name += std::to_string(number);
    return name;
}

// The move keys come first: kMoveKeys entries, drawn more often than the rest.
constexpr int kMoveKeys = 16;

// Built once, on the first call. The first loop pushes four forms of each of the keys 1 to 4,
// which makes the kMoveKeys entries that KeyEvent favours.
const std::vector<KeyKind>& Keys()
{
    // clang-format off
    static const std::vector<KeyKind> keys = [] {
        std::vector<KeyKind> all;
        const int shifted[] = {Qt::Key_Exclam, Qt::Key_At, Qt::Key_NumberSign, Qt::Key_Dollar};
        const int keypadNavigation[] = {Qt::Key_End, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left};
        const quint32 keypadScan[] = {87, 88, 89, 83};
        // For each digit, four forms: the plain row key; its shifted symbol on the same scan code;
        // the keypad key with Num Lock; and the keypad key with Ctrl and Alt, which carries no
        // text.
        for (int d = 1; d <= 4; ++d) {
            const auto i = static_cast<std::size_t>(d - 1);
            const QString digit = QString::number(d);
            const auto rowScan = static_cast<quint32>(9 + d);
            const std::string n = std::to_string(d);
            all.push_back({"row " + n, Qt::Key_0 + d, Qt::NoModifier, digit, rowScan, 0});
            all.push_back({"Shift+row " + n, shifted[i], Qt::ShiftModifier,
                           QString(QChar(u"!@#$"[i])), rowScan, ShiftMask});
            all.push_back({"keypad " + n, Qt::Key_0 + d, Qt::KeypadModifier, digit,
                           keypadScan[i], NumLockMask});
            all.push_back({"Ctrl+Alt+keypad " + n, Qt::Key_0 + d,
                           Qt::KeypadModifier | Qt::ControlModifier | Qt::AltModifier, {},
                           keypadScan[i], NumLockMask | ControlMask | AltMask});
        }
        // The keypad keys without Num Lock arrive as navigation keys with no text, alongside Ctrl
        // plus a row digit; all of these come after the move keys.
        for (int d = 1; d <= 4; ++d) {
            const auto i = static_cast<std::size_t>(d - 1);
            const std::string n = std::to_string(d);
            all.push_back({"keypad " + n + " without Num Lock", keypadNavigation[i],
                           Qt::KeypadModifier, {}, keypadScan[i], 0});
            all.push_back({"Ctrl+row " + n, Qt::Key_0 + d, Qt::ControlModifier, {},
                           static_cast<quint32>(9 + d), ControlMask});
        }
        // The scan code is 9 + d, except for 0, which follows 9: d = 5 gives 14, d = 9 gives 18
        // and d = 0 gives 19.
        for (int d : {5, 6, 7, 8, 9, 0}) {
            all.push_back({Numbered("row ", d), Qt::Key_0 + d, Qt::NoModifier,
                           QString::number(d), static_cast<quint32>(d == 0 ? 19 : 9 + d), 0});
        }
        const std::pair<const char*, quint32> letterRows[] = {
            {"QWERTYUIOP", 24}, {"ASDFGHJKL", 38}, {"ZXCVBNM", 52}};
        // Scan codes count on from each row's first letter; for example, the third letter of a row
        // gets firstScan + 2. The Qt key is the upper-case ASCII letter, as Qt's letter key codes
        // are, and the text is lower case.
        for (const auto& [letters, firstScan] : letterRows) {
            for (quint32 i = 0; letters[i] != '\0'; ++i) {
                const char letter = letters[i];
                all.push_back({std::string(1, letter), letter, Qt::NoModifier,
                               QString(QChar(letter)).toLower(), firstScan + i, 0});
            }
        }
        const std::tuple<const char*, int, quint32> arrows[] = {
            {"Left", Qt::Key_Left, 113}, {"Up", Qt::Key_Up, 111},
            {"Right", Qt::Key_Right, 114}, {"Down", Qt::Key_Down, 116}};
        for (const auto& [name, key, scan] : arrows)
            all.push_back({name, key, Qt::NoModifier, {}, scan, 0});
        // Qt's F-key codes are consecutive. F1 to F10 take scan code 66 + f and F11 and F12 take
        // 84 + f; for example, F11 gets 95.
        for (int f = 1; f <= 12; ++f) {
            all.push_back({Numbered("F", f), Qt::Key_F1 + f - 1, Qt::NoModifier, {},
                           static_cast<quint32>(f <= 10 ? 66 + f : 84 + f), 0});
        }
        all.push_back({"Enter", Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), 36, 0});
        all.push_back({"Esc", Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), 9, 0});
        all.push_back({"Space", Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), 65, 0});
        all.push_back({"Tab", Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), 23, 0});
        all.push_back({"Backspace", Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), 22,
                       0});
        all.push_back({"Shift", Qt::Key_Shift, Qt::ShiftModifier, {}, 50, 0});
        all.push_back({"Delete", Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"), 119, 0});
        return all;
    }();
    // clang-format on
    return keys;
}

// Keys a user presses in an open chooser list.
const int PopupKeys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Up,
                         Qt::Key_Down,   Qt::Key_Home,   Qt::Key_End};

// The controls of a window (named after its control table), frames' controls included.
std::vector<QWidget*> ControlsOf(Form& window)
{
    // Skips unnamed widgets and Qt's own qt_-prefixed children. A named widget counts only if its
    // parent is the window itself or a Frame, so controls nested in any other container are left
    // out.
    std::vector<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        const QString name = child->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        if (child->parentWidget() == &window || qobject_cast<Frame*>(child->parentWidget()))
            controls.push_back(child);
    }
    return controls;
}

std::string Text(const QString& text)
{
    return text.toStdString();
}

// The two message forms CheckBattle accepts: the time-out text, and the knock-out text wrapped
// around a winner's name.
const QString GameOver = QStringLiteral("Game Over.");
const QString KnockOutStart = QStringLiteral("GAME OVER!  ");
const QString KnockOutEnd = QStringLiteral(" WINS!!!");
const QColor Dark = QColor::fromRgb(0x000000);

// Warnings since the last check, but for the offscreen platform's notices of what it lacks.
QStringList& Warnings()
{
    // One list for the whole process; RecordWarning appends to it and Check takes from its front.
    static QStringList warnings;
    return warnings;
}

// Debug and info messages are ignored, and so are the two notices recognised by their opening
// words; any other warning, critical or fatal message makes the next Check fail.
void RecordWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const bool notice = message.startsWith(QLatin1String("This plugin does not support")) ||
                        message.startsWith(QLatin1String("QStandardPaths:"));
    if (type != QtDebugMsg && type != QtInfoMsg && !notice)
        Warnings() << message;
}

}  // namespace

// computer_ records whether a level was given; with one, Step also fires the computer's answers
// and Check holds player 2 to the computer. The previous presenter and handler are kept for the
// destructor.
Monkey::Monkey(std::uint32_t seed, std::optional<Level> computer)
    : random_(seed),
      computer_(computer.has_value())
{
    ComputerTurns::SetLevel(computer);
    fighters_.Fill();
    previousPresenter_ =
        MessageBox::SetPresenter([this](QWidget*, const QString& text) { Present(text); });
    WindowRegistry::WhenEmpty([this] { ++programEnds_; });
    previousHandler_ = qInstallMessageHandler(RecordWarning);
}

// Undoes the installs in the reverse order of the constructor.
Monkey::~Monkey()
{
    qInstallMessageHandler(previousHandler_);
    MessageBox::SetPresenter(previousPresenter_);
    ComputerTurns::SetLevel(std::nullopt);
}

// Returns "" once all the events have run, or, at the first broken rule, the failing event's
// number, the rule and the recent log. Whatever windows remain are then unloaded, and Settle
// delivers what that unloading queued.
std::string Monkey::Run(int events)
{
    std::string broken;
    for (int event = 1; event <= events && broken.empty(); ++event) {
        // Taken before the event, because Check judges the event's result against this state.
        const Before before = Snapshot();
        const FrmProfile* viewerBefore = FormInstances::Loaded<FrmProfile>();
        // These records are filled during the event by Present, SplashEvent, the tick handler from
        // Watch and CloseWhileOpen, and are read by Check. Clearing them here keeps one event's
        // findings from counting against the next.
        messages_.clear();
        splashShouldOpenBattle_.reset();
        tickDuringMessage_ = false;
        closeWhileOpen_.clear();
        computerMovedWrongly_.clear();
        // Events 500, 1000 and so on run the event loop, unless no window is loaded, in which case
        // Step restarts the program instead.
        if (event % IdleEvery == 0 && WindowRegistry::Count() > 0)
            Idle();
        else
            Step();
        Settle();
        // A viewer that opened or closed during this event becomes front_. When the viewer closed,
        // front_ becomes null and Front falls back to the battle window.
        if (FrmProfile* viewer = FormInstances::Loaded<FrmProfile>(); viewer != viewerBefore) {
            front_ = viewer;
            Count(viewer != nullptr ? "profile viewers opened" : "profile viewers closed");
        }
        broken = Check(before);
        if (!broken.empty()) {
            broken = "event " + std::to_string(event) + ": " + broken + "\nlast events:";
            for (const std::string& line : recent_)
                broken += "\n  " + line;
        }
    }
    // The splash goes first, then the viewer, then the battle window.
    for (Form* window : std::initializer_list<Form*>{FormInstances::Loaded<frmSplash>(),
                                                     FormInstances::Loaded<FrmProfile>(),
                                                     FormInstances::Loaded<FrmBattle>()}) {
        if (window != nullptr)
            window->Unload();
    }
    Settle();
    return broken;
}

std::string Monkey::Tally() const
{
    std::string lines;
    for (const auto& [what, count] : tally_)
        lines += what + ": " + std::to_string(count) + "\n";
    return lines;
}

// The first case that applies decides the event: no window means a restart; an open list takes the
// event; then a splash. After that come a running clock's tick (30%), a pending computer answer
// (30%) and a close of the battle window (1 in 2500); otherwise a key (65%) or a click.
void Monkey::Step()
{
    if (WindowRegistry::Count() == 0)
        return Restart();
    if (QWidget* popup = QApplication::activePopupWidget())
        return PopupEvent(*popup);
    if (frmSplash* splash = FormInstances::Loaded<frmSplash>())
        return SplashEvent(*splash);
    FrmBattle* battle = FormInstances::Loaded<FrmBattle>();
    if (battle != nullptr) {
        if (battle->Control<Timer>("tmrGameClock").Enabled() && Chance(0.3))
            return TickEvent(*battle);
        if (computer_ && PendingAnswer(*battle) != nullptr && Chance(0.3))
            return AnswerEvent(*battle);
        if (Chance(1.0 / 2500))
            return CloseEvent(*battle);
    }
    Form* window = Front();
    if (Chance(0.65))
        return KeyEvent(*window);
    // Now and then the click goes to the other window, which comes to the front.
    FrmProfile* viewer = FormInstances::Loaded<FrmProfile>();
    // Only when both the battle window and the viewer are loaded; 20% of those clicks go to
    // whichever of the two is not in front.
    if (battle != nullptr && viewer != nullptr && Chance(0.2))
        window = window == battle ? static_cast<Form*>(viewer) : battle;
    ClickEvent(*window);
}

// The new splash becomes the front window; SplashEvent builds the battle window that the splash
// opens.
void Monkey::Restart()
{
    kind_ = Kind::Restart;
    Log("program started again");
    Count("program starts");
    front_ = &FormInstances::Show<frmSplash>();
}

void Monkey::SplashEvent(frmSplash& splash)
{
    // The battle window the splash opens: built here with the seeded rolls and put where the
    // splash's FormInstances::Show finds it; taken away again if the splash stays.
    if (FormInstances::Slot<FrmBattle>().isNull()) {
        // The battle window's rolls come from a seed drawn from random_, so a run with the same
        // seed repeats. Watch connects its handlers before any event reaches the window.
        auto* battle =
            new FrmBattle(std::make_unique<SeededRandom>(static_cast<std::uint32_t>(random_())));
        FormInstances::Slot<FrmBattle>() = battle;
        Watch(*battle);
    }
    QWindow& window = *splash.windowHandle();
    if (Chance(0.5)) {
        const KeyKind& key =
            Keys()[static_cast<std::size_t>(Below(static_cast<int>(Keys().size())))];
        kind_ = Kind::KeyToOther;
        // The expectation Check verifies: a key opens the battle window only if it carries text
        // and that text is not Delete's; F1 or an arrow key, for example, carries none.
        splashShouldOpenBattle_ = !key.text.isEmpty() && key.text.front() != QChar(0x7F);
        Log("splash: key " + key.name);
        Press(window, key, 0);
    } else {
        const QPoint at(Below(splash.width()), Below(splash.height()));
        QWidget* under = splash.childAt(at);
        kind_ = Kind::Click;
        // Likewise, a click is expected to open the battle window unless it lands on a Label.
        splashShouldOpenBattle_ = qobject_cast<Label*>(under) == nullptr;
        Log("splash: click at " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " on " +
            (under != nullptr ? Text(under->objectName()) : "the margin"));
        MouseClick(window, at);
    }
    // If the splash stayed, the unused battle window is deleted. Its guarded slot then turns null,
    // so the next SplashEvent builds a fresh one.
    if (FormInstances::Loaded<frmSplash>() != nullptr)
        delete FormInstances::Slot<FrmBattle>().data();
    else
        front_ = FormInstances::Loaded<FrmBattle>();
}

void Monkey::KeyEvent(Form& window)
{
    const auto& keys = Keys();
    // A given move key's odds are 1/2 * 1/16 + 1/2 * 1/keys.size(), because half the draws come
    // from the move keys alone.
    const int index = Chance(0.5) ? Below(kMoveKeys) : Below(static_cast<int>(keys.size()));
    const KeyKind& key = keys[static_cast<std::size_t>(index)];
    // A quarter of the presses are held long enough to repeat.
    const int repeats = Chance(0.25) ? 1 + Below(6) : 0;
    // kind_ tells Check how many moves the event may make: one for a key sent to the battle
    // window.
    kind_ = dynamic_cast<FrmBattle*>(&window) != nullptr ? Kind::KeyToBattle : Kind::KeyToOther;
    Log(Text(window.objectName().isEmpty() ? window.windowTitle() : window.objectName()) +
        ": key " + key.name +
        (repeats > 0 ? " held, " + std::to_string(repeats) + " repeats" : ""));
    Count(repeats > 0 ? "held keys" : "keys");
    Press(*window.windowHandle(), key, repeats);
}

// Aims at a random control's rectangle, clipped to the window. In 10% of clicks, or when the
// window has no controls, the whole window is the target, and so it is when the clipped rectangle
// comes out empty.
void Monkey::ClickEvent(Form& window)
{
    const std::vector<QWidget*> controls = ControlsOf(window);
    QRect area = window.rect();
    std::string on = "the window";
    if (!controls.empty() && !Chance(0.1)) {
        QWidget* control =
            controls[static_cast<std::size_t>(Below(static_cast<int>(controls.size())))];
        area = QRect(control->mapTo(&window, QPoint(0, 0)), control->size()) & window.rect();
        on = Text(control->objectName());
    }
    if (area.isEmpty())
        area = window.rect();
    const QPoint at(area.left() + Below(area.width()), area.top() + Below(area.height()));
    kind_ = Kind::Click;
    Log(Text(window.windowTitle()) + ": click on " + on);
    Count("clicks");
    // The clicked window becomes front_, as the click brings it forward.
    front_ = &window;
    MouseClick(*window.windowHandle(), at);
}

void Monkey::PopupEvent(QWidget& popup)
{
    auto* chooser = qobject_cast<QComboBox*>(popup.parentWidget());
    QWindow& window = *popup.windowHandle();
    const QString before = chooser != nullptr ? chooser->currentText() : QString();
    kind_ = Kind::Choice;
    const int action = Below(100);
    // 65% of actions click a random row, 25% press a list key and 10% click beside the list. With
    // no chooser owning the popup, the row branch is skipped and the key branch covers actions up
    // to 90.
    if (chooser != nullptr && action < 65) {
        const int row = Below(chooser->count());
        QAbstractItemView& list = *chooser->view();
        const QModelIndex item =
            chooser->model()->index(row, chooser->modelColumn(), chooser->rootModelIndex());
        // Scrolls the row into view first, so that its visual rectangle lies inside the viewport,
        // then maps the point from viewport to popup coordinates for the window event.
        list.scrollTo(item);
        const QPoint at = list.viewport()->mapTo(&popup, list.visualRect(item).center());
        Log("list: click on " + Text(chooser->itemText(row)));
        MouseClick(window, at);
    } else if (action < 90) {
        const int key = PopupKeys[Below(static_cast<int>(std::size(PopupKeys)))];
        Log("list: key " + Text(QKeySequence(key).toString()));
        qt_handleKeyEvent(&window, QEvent::KeyPress, key, Qt::NoModifier);
        qt_handleKeyEvent(&window, QEvent::KeyRelease, key, Qt::NoModifier);
    } else {
        // A click beside the open list, on its window, closes the list.
        QWidget* owner = chooser != nullptr ? chooser->window() : popup.window();
        Log("list: click beside it");
        MouseClick(*owner->windowHandle(), QPoint(1, owner->height() - 2));
    }
    // Counts a choice only when the chooser's text changed.
    if (chooser != nullptr && chooser->currentText() != before)
        Count("fighters chosen from a list");
}

void Monkey::TickEvent(FrmBattle& battle)
{
    kind_ = Kind::Tick;
    Log("clock tick");
    Count("clock ticks");
    FireTimer(battle);
}

void Monkey::AnswerEvent(FrmBattle& battle)
{
    kind_ = Kind::Answer;
    Log("the computer's answer came due");
    Count("computer answers due");
    FireAnswer(battle);
}

void Monkey::CloseEvent(FrmBattle& battle)
{
    kind_ = Kind::Close;
    Log("battle window closed by its close box");
    Count("battle windows closed");
    // What the close box sends: the widget decides through its own close handling.
    QPointer<FrmBattle> closed = &battle;
    // The history length before the close, used to tell whether an answer fired afterwards added a
    // move.
    const int history = battle.Control<QListWidget>("LstComments").count();
    QCloseEvent close;
    QCoreApplication::sendEvent(battle.windowHandle(), &close);
    // An answer that comes due between the close and the window's end moves nobody.
    if (closed && !closed->IsLoaded() && FireAnswer(*closed)) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        Count("computer answers due after a close");
        if (closed && closed->Control<QListWidget>("LstComments").count() != history)
            computerMovedWrongly_ = "the computer moved after its window was closed";
    }
}

// processEvents runs whatever is due, real timers included, so ComputerMayAnswer lets the computer
// move in this event as well.
void Monkey::Idle()
{
    kind_ = Kind::Idle;
    Log("event loop run (painting, real timers)");
    Count("event loop runs");
    QCoreApplication::processEvents();
}

// Sends a press, then a release and press for each repeat, then the final release; repeats = 2
// sends six key events in all. The guarded pointer stops the sequence once a key has destroyed the
// window.
void Monkey::Press(QWindow& window, const KeyKind& key, int repeats)
{
    // Half as X delivers keys (with native scan codes), half as synthetic events without.
    const bool native = Chance(0.5);
    QPointer<QWindow> target = &window;
    SendKey(window, key, true, false, native);
    for (int i = 0; i < repeats && target; ++i) {
        SendKey(window, key, false, true, native);
        SendKey(window, key, true, true, native);
    }
    if (target)
        SendKey(window, key, false, false, native);
}

// The native path builds the QKeyEvent with a scan code and native modifiers and sends it straight
// to the window. The synthetic path passes the key, modifiers and text through qt_handleKeyEvent,
// with no scan code.
void Monkey::SendKey(QWindow& window, const KeyKind& key, bool press, bool repeat, bool native)
{
    const QEvent::Type type = press ? QEvent::KeyPress : QEvent::KeyRelease;
    if (native) {
        QKeyEvent event(type, key.key, key.modifiers, key.scanCode, 0, key.nativeModifiers,
                        key.text, repeat);
        QCoreApplication::sendEvent(&window, &event);
    } else {
        qt_handleKeyEvent(&window, type, key.key, key.modifiers, key.text, repeat);
    }
}

void Monkey::MouseClick(QWindow& window, QPoint at)
{
    // Moved there first, as a mouse is; far apart in time so that no two clicks make a double
    // click.
    const QPointF global = window.mapToGlobal(QPointF(at));
    QPointer<QWindow> target = &window;
    qt_handleMouseEvent(&window, at, global, Qt::NoButton, Qt::NoButton, QEvent::MouseMove, {},
                        timestamp_ += 10);
    if (target)
        qt_handleMouseEvent(&window, at, global, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, {}, timestamp_ += 10);
    if (target)
        qt_handleMouseEvent(&window, at, global, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, {}, timestamp_ += 10);
    // Each click advances the timestamp by 10 + 10 + 10 + 1000, so a press comes 1020 ms after the
    // previous click's release.
    timestamp_ += 1000;
}

// Sends a timer event carrying the timer's own id, as the event loop does when the interval runs
// out. An inactive timer has no id to fire, so it is skipped.
void Monkey::FireTimer(FrmBattle& battle)
{
    // What the timer gets when its interval is up, without waiting for it.
    Timer& timer = battle.Control<Timer>("tmrGameClock");
    if (!timer.isActive())
        return;
    QTimerEvent due(timer.timerId());
    QCoreApplication::sendEvent(&timer, &due);
}

// The computer's answer is the child QTimer named tmrComputer, and it counts as pending only while
// it runs.
QTimer* Monkey::PendingAnswer(FrmBattle& battle)
{
    auto* answer = battle.findChild<QTimer*>(QStringLiteral("tmrComputer"));
    return answer != nullptr && answer->isActive() ? answer : nullptr;
}

// Returns whether an answer was fired, so callers count and check the move only then; they deliver
// the posted meta-calls right after.
bool Monkey::FireAnswer(FrmBattle& battle)
{
    QTimer* answer = PendingAnswer(battle);
    if (answer == nullptr)
        return false;
    QTimerEvent due(answer->timerId());
    QCoreApplication::sendEvent(answer, &due);
    return true;
}

void Monkey::Present(const QString& text)
{
    messages_ << text;
    Count("messages dismissed");
    // The real box runs an event loop in which the fight clock keeps firing, and the
    // computer's answer may come due.
    if (FrmBattle* battle = FormInstances::Loaded<FrmBattle>()) {
        // Fires 0 to 2 ticks, delivering the queued calls after each one. A tick that reaches the
        // fight sets tickDuringMessage_ through the handler from Watch, and Check reports it.
        for (int i = Below(3); i > 0; --i) {
            FireTimer(*battle);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        }
        const int history = battle->Control<QListWidget>("LstComments").count();
        if (computer_ && Chance(0.5) && FireAnswer(*battle)) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            Count("computer answers due while a message was open");
            if (battle->Control<QListWidget>("LstComments").count() != history)
                computerMovedWrongly_ = "the computer moved while a message was open";
        }
    }
    // In 30% of messages, close requests also reach the loaded windows while the message is open.
    if (Chance(0.3))
        CloseWhileOpen();
}

// Each loaded window, battle or viewer, is picked with a 75% chance. Each picked window must
// receive its request and must still be loaded afterwards; otherwise the event fails.
void Monkey::CloseWhileOpen()
{
    std::vector<QPointer<Form>> windows;
    std::string names;
    for (Form* window : {static_cast<Form*>(FormInstances::Loaded<FrmBattle>()),
                         static_cast<Form*>(FormInstances::Loaded<FrmProfile>())}) {
        if (window != nullptr && Chance(0.75)) {
            windows.emplace_back(window);
            names += (names.empty() ? "" : " and ") + Text(window->windowTitle());
        }
    }
    if (windows.empty())
        return;
    Log("close requested while the message is open: " + names);
    Count("close requests while a message was open", static_cast<int>(windows.size()));
    WindowCloser closer;
    for (const QPointer<Form>& window : windows)
        closer.Request(*window->windowHandle());
    // The message's own event loop, as a real box runs one: the requests are handled in it, and
    // whatever they leave behind for the event loop runs there too.
    QEventLoop loop;
    QTimer poll;
    // The zero-interval poll runs on each pass of the loop, quitting it once every request has
    // arrived or 10000 ms have passed.
    const QDeadlineTimer deadline(10000);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (closer.AllArrived() || deadline.hasExpired())
            loop.quit();
    });
    poll.start(0);
    loop.exec();
    if (!closer.AllArrived())
        closeWhileOpen_ = "a close request did not reach its window within 10 s";
    for (const QPointer<Form>& window : windows) {
        // A deleted window reads as null through its QPointer, so a window that is gone counts as
        // closed, just as an unloaded one does.
        if (!window || !window->IsLoaded())
            closeWhileOpen_ = "a window closed while a message was open";
    }
}

// The remembered front window while it is still loaded, else the battle window, else the viewer,
// else null.
Form* Monkey::Front()
{
    if (front_ && front_->IsLoaded())
        return front_;
    if (FrmBattle* battle = FormInstances::Loaded<FrmBattle>())
        return battle;
    return FormInstances::Loaded<FrmProfile>();
}

// stop builds a handler that records whether STOP or START was clicked last, and CheckComputerMove
// reads stopped_. Every connection uses the battle window as its context, so all of them end with
// it.
void Monkey::Watch(FrmBattle& battle)
{
    const auto stop = [this](bool stopped) { return [this, stopped] { stopped_ = stopped; }; };
    QObject::connect(&battle.Control<QPushButton>("CmdStop"), &QPushButton::clicked, &battle,
                     stop(true));
    QObject::connect(&battle.Control<QPushButton>("CmdStart"), &QPushButton::clicked, &battle,
                     stop(false));
    QObject::connect(&battle.Control<Timer>("tmrGameClock"), &Timer::Tick, &battle, [this] {
        ++ticksHeard_;
        if (MessageBox::IsOpen())
            tickDuringMessage_ = true;
    });
}

// state is filled only when a battle window is loaded. CheckBattle reads it only after finding
// that the same window was there before.
Monkey::Before Monkey::Snapshot()
{
    Before before;
    before.battle = FormInstances::Loaded<FrmBattle>();
    if (before.battle)
        before.state = BattleState::Read(*before.battle, digits_);
    before.ticks = ticksHeard_;
    before.programEnds = programEnds_;
    return before;
}

void Monkey::Settle()
{
    // What a timer handed to the event loop runs (a tick, the computer's move), windows
    // unloaded in this event go, and the program-end check queued behind the event runs, as
    // they would when control returns to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The application object's own queued calls are delivered after the deletions, so the
    // program-end check runs with the unloaded windows already gone.
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
}

// Returns at the first failure. Warnings come first and are taken one at a time from the front of
// the list.
std::string Monkey::Check(const Before& before)
{
    if (!Warnings().isEmpty())
        return "warning: " + Text(Warnings().takeFirst());
    if (tickDuringMessage_)
        return "a clock tick reached the fight while a message was open";
    if (!closeWhileOpen_.empty())
        return closeWhileOpen_;
    if (!computerMovedWrongly_.empty())
        return computerMovedWrongly_;
    // The program-end callback must have run exactly when no window is left: an end with a window
    // still loaded fails, and so does having no window without an end.
    const bool ended = programEnds_ > before.programEnds;
    if (ended != (WindowRegistry::Count() == 0)) {
        return ended ? "the program ended with a window loaded"
                     : "no window is loaded, yet the program did not end";
    }
    if (ended)
        Count("program ends");
    frmSplash* splash = FormInstances::Loaded<frmSplash>();
    FrmBattle* battle = FormInstances::Loaded<FrmBattle>();
    FrmProfile* viewer = FormInstances::Loaded<FrmProfile>();
    if (splash != nullptr && (battle != nullptr || viewer != nullptr))
        return "the splash window is loaded together with another window";
    if (splashShouldOpenBattle_) {
        const bool opened = splash == nullptr && battle != nullptr && battle->isVisible();
        if (opened != *splashShouldOpenBattle_) {
            return opened ? "the splash window gave way to the battle window"
                          : "the splash window did not give way to the battle window";
        }
    }
    // Closing the battle window by its close box must show no message.
    if (kind_ == Kind::Close && !messages_.isEmpty())
        return "closing the battle window showed " + Text(messages_.front());
    if (battle != nullptr) {
        if (std::string broken = CheckBattle(before, *battle); !broken.empty())
            return broken;
    } else if (!messages_.isEmpty()) {
        return "a message with no battle window: " + Text(messages_.front());
    }
    if (viewer != nullptr)
        return CheckViewer(*viewer);
    return {};
}

std::string Monkey::CheckBattle(const Before& before, const FrmBattle& battle)
{
    const BattleState state = BattleState::Read(battle, digits_);
    if (std::string broken = state.Broken(fighters_); !broken.empty())
        return broken;

    // A battle window that was not there before is new. It must be choosing, with the clock at 300
    // s, an empty history, both readouts unlit and neither light dark, and nothing else is
    // compared for it.
    if (before.battle != &battle) {
        if (!state.Choosing() || state.clock != 300 || state.history != 0 ||
            state.points[0] != BattleState::Unlit || state.points[1] != BattleState::Unlit ||
            state.lights[0] == Dark || state.lights[1] == Dark)
            return "the battle window did not open ready for choosing with the clock at 5:00";
        return {};
    }
    const BattleState& was = *before.state;

    int gameOvers = 0;
    int knockOuts = 0;
    // Each message is either exactly "Game Over." or the knock-out form. For the text "GAME OVER!
    // Name WINS!!!", cutting the 12-character start and the 8-character end leaves "Name", which
    // must be one of the chosen fighters.
    for (const QString& text : messages_) {
        if (text == GameOver) {
            ++gameOvers;
            continue;
        }
        const QString winner =
            text.mid(KnockOutStart.size(), text.size() - KnockOutStart.size() - KnockOutEnd.size());
        if (!text.startsWith(KnockOutStart) || !text.endsWith(KnockOutEnd) ||
            (winner != state.chosen[0] && winner != state.chosen[1]))
            return "a message that is neither a time-out nor a chosen fighter's win: " + Text(text);
        ++knockOuts;
    }
    Count("knock-out messages", knockOuts);

    // A phase change is judged from the before and after states alone.
    const bool started = was.Choosing() && state.Fighting();
    const bool ended = was.Fighting() && state.Choosing();
    if (started) {
        Count("fights started");
        if (state.history != 0 || state.points[0] != 600 || state.points[1] != 600)
            return "START left the history or the hit points as they were";
    }
    // A fight must end with exactly one "Game Over.", and that message must not appear when no
    // fight ends.
    if (ended != (gameOvers > 0) || gameOvers > 1) {
        return ended ? "the fight ended without \"Game Over.\""
                     : std::to_string(gameOvers) + " \"Game Over.\" messages ended no fight";
    }
    if (ended) {
        Count("fights ended");
        if (state.clock != 0)
            return "after \"Game Over.\" the clock reads " + std::to_string(state.clock) + " s";
    } else {
        // Each tick heard lowers the expected clock by one second, wrapping from 0 to 299;
        // starting at 2 s, three ticks give 1, 0 and then 299.
        int expected = was.clock;
        for (int tick = before.ticks; tick < ticksHeard_; ++tick)
            expected = expected == 0 ? 299 : expected - 1;
        if (state.clock != expected) {
            return "the clock went from " + std::to_string(was.clock) + " s to " +
                   std::to_string(state.clock) + " s in " +
                   std::to_string(ticksHeard_ - before.ticks) + " ticks";
        }
    }

    const int added = state.history - was.history;
    // Outside START, the history only grows and its last old line stays unchanged. One event adds
    // at most one move: a key sent to the battle window or a possible computer answer allows one,
    // and any other event allows none.
    if (!started) {
        if (added < 0)
            return "the fight history lost lines without START";
        const auto& history = battle.Control<QListWidget>("LstComments");
        if (was.history > 0 && history.item(was.history - 1)->text() != was.lastHistory)
            return "a line of the fight history changed";
        const bool answer = ComputerMayAnswer();
        const int allowed = kind_ == Kind::KeyToBattle || answer ? 1 : 0;
        if (added > allowed) {
            return std::to_string(added) + " moves from one " +
                   (kind_ == Kind::KeyToBattle ? "key press"
                    : answer                   ? "answer of the computer"
                                               : "event that is no key press");
        }
        Count(answer ? "moves of the computer" : "moves", added);
    }
    if (computer_ && added > 0 && !started) {
        if (std::string broken = CheckComputerMove(before, state); !broken.empty())
            return broken;
    }
    // After any move exactly one light must be dark; both dark or both lit fails.
    if (added > 0 && (state.lights[0] == Dark) == (state.lights[1] == Dark))
        return "after a move the turn lights do not show one player on turn";
    if (knockOuts > 0 && added != 1)
        return "a knock-out message without a move";

    // Hit points only fall, unlit counting as above 600; 000 comes only with a knock-out.
    const auto rank = [](int points) { return points == BattleState::Unlit ? 601 : points; };
    for (std::size_t side = 0; side < 2 && !started; ++side) {
        const std::string player = "player " + std::to_string(side + 1);
        if (rank(state.points[side]) > rank(was.points[side]))
            return player + "'s hit points rose outside START";
        if (state.points[side] == 0 && was.points[side] != 0 && knockOuts == 0)
            return player + "'s hit points reached 000 with no knock-out message";
    }
    if (knockOuts > 0 && state.points[0] != 0 && state.points[1] != 0)
        return "a knock-out message left both hit-point readouts above 000";
    return {};
}

// Only a fired answer or a run of the event loop lets player 2 move on the computer's behalf.
bool Monkey::ComputerMayAnswer() const
{
    // A run of the event loop lets the computer's own timer run out as well.
    return computer_ && (kind_ == Kind::Answer || kind_ == Kind::Idle);
}

// A move by player 2 in an event that allows no computer answer fails. In an answer event, the
// mover must be player 2, in a fight that was running with STOP not clicked last, and with neither
// readout at 000 beforehand.
std::string Monkey::CheckComputerMove(const Before& before, const BattleState& state) const
{
    const BattleState& was = *before.state;
    // The mover's light goes dark and the other's lights up.
    const bool player2Moved = state.lights[0] != Dark;
    if (!ComputerMayAnswer())
        return player2Moved ? "a key press moved for the computer's player 2" : "";
    if (!player2Moved)
        return "the computer moved for player 1";
    if (!was.Fighting() || stopped_)
        return "the computer moved outside a running fight";
    if (was.points[0] == 0 || was.points[1] == 0)
        return "the computer moved after a knock-out";
    return {};
}

// The viewer's chooser must hold all the table's rows. Once a name is chosen, the name label must
// show it and the portrait must be hidden exactly when PortraitKey gives no key for it.
std::string Monkey::CheckViewer(const FrmProfile& viewer) const
{
    const auto& chooser = viewer.Control<Chooser>("CmbChar");
    if (chooser.count() != FighterTable::RowCount)
        return "the viewer's chooser holds " + std::to_string(chooser.count()) + " names";
    const QString name = chooser.Text();
    if (name.isEmpty())
        return {};
    if (viewer.Control<Label>("LblName").Caption() != name)
        return "the viewer shows " + Text(viewer.Control<Label>("LblName").Caption()) + " while " +
               Text(name) + " is chosen";
    if (viewer.Control<Picture>("ImgProfilePic").isHidden() == PortraitKey(Text(name)).has_value())
        return "the viewer's portrait is shown or hidden wrongly for " + Text(name);
    return {};
}

// Keeps the newest RecentEvents lines, dropping the oldest first.
void Monkey::Log(std::string event)
{
    if (recent_.size() == RecentEvents)
        recent_.pop_front();
    recent_.push_back(std::move(event));
}

}  // namespace brawl
