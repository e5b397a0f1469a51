// One short session of the game through its real windows, its real message boxes and its own
// event loop, for running under valgrind: the splash, a key to the battle window, two fighters
// picked from the choosers' lists, START, a fight to a knock-out, the time-out at the next
// clock tick, a fight ended with STOP, the profile viewer opened with a profile chosen, the
// battle window closed with its close box and then the viewer with its red X. The program
// then ends by its own rule.
//
// Exits 0 when the program ended by itself after every step ran, every message the session
// should bring came and was dismissed, and no window outlived the end; 1 otherwise, 2 if it
// hung.

#include "ui/screen/controls/Chooser.h"
#include "ui/screen/controls/Label.h"
#include "ui/screen/form/FormInstances.h"
#include "ui/screen/program/Application.h"
#include "ui/windows/FrmBattle.h"
#include "ui/windows/FrmProfile.h"
#include "ui/windows/frmSplash.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <vector>

namespace brawl {
namespace {

int timestamp = 0;

void Click(QWidget& control, QPoint at = {})
{
    QWindow& window = *control.window()->windowHandle();
    const QPoint local =
        control.mapTo(control.window(), at.isNull() ? control.rect().center() : at);
    const QPointF global = window.mapToGlobal(QPointF(local));
    qt_handleMouseEvent(&window, local, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, {}, timestamp += 10);
    qt_handleMouseEvent(&window, local, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, {}, timestamp += 10);
    timestamp += 1000;
}

void Key(QWindow& window, int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {})
{
    qt_handleKeyEvent(&window, QEvent::KeyPress, key, modifiers, text);
    qt_handleKeyEvent(&window, QEvent::KeyRelease, key, modifiers, text);
}

QWindow& WindowOf(Form& form)
{
    return *form.windowHandle();
}

// Opens the chooser's list with a click and picks the entry `downs` steps down with the keys.
void Choose(Chooser& chooser, int downs)
{
    Click(chooser);
    QWidget* list = QApplication::activePopupWidget();
    if (list == nullptr)
        return;
    for (int i = 0; i < downs; ++i)
        Key(*list->windowHandle(), Qt::Key_Down);
    Key(*list->windowHandle(), Qt::Key_Return);
}

FrmBattle& Battle()
{
    return *FormInstances::Loaded<FrmBattle>();
}

bool Choosing()
{
    return Battle().Control<QPushButton>("CmdStart").isEnabled();
}

// The session's steps, run one after the other while no message box is open. A step that
// returns false runs again at the next turn (it waits for something).
class Session {
public:
    Session()
    {
        steps_ = {
            [] {
                Key(WindowOf(*FormInstances::Loaded<frmSplash>()), Qt::Key_A, {},
                    QStringLiteral("a"));
                return true;
            },
            [] { return FormInstances::Loaded<FrmBattle>() != nullptr; },
            [] {
                Choose(Battle().Control<Chooser>("CmbChar01"), 19);
                Choose(Battle().Control<Chooser>("CmbChar02"), 15);
                Click(Battle().Control<QPushButton>("CmdStart"));
                return true;
            },
            [this] {
                // Moves by turns until a knock-out message came.
                Key(WindowOf(Battle()), Qt::Key_1, {}, QStringLiteral("1"));
                Key(WindowOf(Battle()), Qt::Key_1, Qt::KeypadModifier, QStringLiteral("1"));
                return knockOuts_ > 0;
            },
            [] { return Choosing(); },  // the time-out at the next tick
            [] {
                Click(Battle().Control<QPushButton>("CmdStart"));
                Click(Battle().Control<QPushButton>("CmdStop"));
                return true;
            },
            [] { return Choosing(); },
            [] {
                Click(Battle().Control<QPushButton>("CmdProfile"));
                Choose(FormInstances::Loaded<FrmProfile>()->Control<Chooser>("CmbChar"), 18);
                return true;
            },
            [] {
                QCloseEvent close;  // as the close box sends it
                QCoreApplication::sendEvent(Battle().windowHandle(), &close);
                return true;
            },
            [] {
                Click(FormInstances::Loaded<FrmProfile>()->Control<Label>("LblCloseMe"));
                return true;
            },
        };
        QObject::connect(&driver_, &QTimer::timeout, [this] { Next(); });
        QObject::connect(&dismisser_, &QTimer::timeout, [this] { Dismiss(); });
        driver_.start(20);
        dismisser_.start(20);
    }

    bool Complete() const { return next_ == steps_.size() && knockOuts_ > 0 && timeOuts_ >= 2; }
    void Report() const
    {
        std::printf("session: %zu of %zu steps, %d knock-out and %d time-out messages\n", next_,
                    steps_.size(), knockOuts_, timeOuts_);
    }

private:
    void Next()
    {
        if (next_ < steps_.size() && QApplication::activeModalWidget() == nullptr &&
            steps_[next_]())
            ++next_;
    }

    void Dismiss()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        if (box->text() == QLatin1String("Game Over."))
            ++timeOuts_;
        else
            ++knockOuts_;
        box->button(QMessageBox::Ok)->click();
    }

    std::vector<std::function<bool()>> steps_;
    std::size_t next_ = 0;
    int knockOuts_ = 0;
    int timeOuts_ = 0;
    QTimer driver_;
    QTimer dismisser_;
};

}  // namespace
}  // namespace brawl

int main(int argc, char** argv)
{
    brawl::Application app(argc, argv);
    brawl::FormInstances::Show<brawl::frmSplash>();
    brawl::Session session;
    QTimer::singleShot(120000, [] { brawl::Application::exit(2); });
    const int code = brawl::Application::exec();
    session.Report();
    if (code != 0)
        return code;
    if (!session.Complete()) {
        std::fputs("the program ended before the session's steps had all run\n", stderr);
        return 1;
    }
    // An unloaded window is destroyed once its event is handled: none may outlive the program's
    // end (valgrind would count it as still reachable, not as lost).
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<brawl::Form*>(window) != nullptr) {
            std::fprintf(stderr, "window %s outlived the program's end\n",
                         qPrintable(window->windowTitle()));
            return 1;
        }
    }
    return 0;
}
