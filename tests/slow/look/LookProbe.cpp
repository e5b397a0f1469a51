// Shows the program's windows in fixed states on a real display and saves what the display
// shows of each, as read back from the X server, into the folder given:
//   splash.png        the splash window
//   battle-load.png   the battle window just after loading
//   battle-fight.png  the battle window during a fight, its history holding more lines than
//                     the list shows, one of them wider than the list
//   chooser-list.png  a fighter chooser's open drop-down list
//   viewer.png        the profile viewer with a fighter chosen
//   message.png       a message box of the battle window
// The look must not depend on the desktop, so the files must come out the same under any
// style override, platform theme, desktop font and colour scheme.
#include "tests/support/battle/ScriptedRandom.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/controls/Timer.h"
#include "ui/screen/desktop/MessageBox.h"
#include "ui/screen/program/Application.h"
#include "ui/windows/FrmBattle.h"
#include "ui/windows/FrmProfile.h"
#include "ui/windows/frmSplash.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "look probe: %s\n", what);
    std::exit(1);
}

// Waits until the window is on the screen with its contents drawn, and the keyboard's (a
// window with the keyboard shows its focused control; a popup list never takes it), and saves
// what the X server shows of it.
// The X server may report the window active before the application has moved the keyboard
// focus into it, and a capture taken in between lacks the focus mark: so the wait is for the
// application's own active window and focused control, not for the platform's word.
void Capture(QWidget& window, const QString& folder, const char* name)
{
    if (!QTest::qWaitForWindowExposed(&window))
        Fail("a window was never shown");
    if (window.windowType() != Qt::Popup) {
        const bool focused = QTest::qWaitFor([&window] {
            return QApplication::activeWindow() == &window &&
                   (window.focusWidget() == nullptr ||
                    QApplication::focusWidget() == window.focusWidget());
        });
        if (!focused)
            Fail("a window never took the keyboard");
    }
    window.repaint();
    QCoreApplication::processEvents();
    QScreen* screen = window.screen();
    const QImage shot =
        screen->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    if (shot.isNull() ||
        !shot.save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png"))))
        Fail("a capture could not be saved");
}

void Choose(brawl::Chooser& chooser, const QString& name)
{
    chooser.setCurrentIndex(chooser.findText(name));
    emit chooser.activated(chooser.currentIndex());
}

}  // namespace

int main(int argc, char** argv)
{
    brawl::Application app(argc, argv);
    if (argc != 2)
        Fail("usage: brawl_look_probe <folder>");
    const QString folder = QString::fromLocal8Bit(argv[1]);

    auto splash = std::make_unique<brawl::frmSplash>();
    splash->Show();
    Capture(*splash, folder, "splash");

    auto battle = std::make_unique<brawl::FrmBattle>(std::make_unique<brawl::ScriptedRandom>(0.5f));
    battle->Show();
    splash.reset();
    Capture(*battle, folder, "battle-load");

    auto& chooser = battle->Control<brawl::Chooser>("CmbChar01");
    chooser.showPopup();
    QWidget& popup = *chooser.view()->window();
    Capture(popup, folder, "chooser-list");
    chooser.hidePopup();

    Choose(chooser, QStringLiteral("Frantic Sigil Torvel Q"));
    Choose(battle->Control<brawl::Chooser>("CmbChar02"), QStringLiteral("QZ7R"));
    battle->Control<QPushButton>("CmdStart").click();
    // The clock stands still, so that every run captures the same time.
    battle->Control<brawl::Timer>("tmrGameClock").SetEnabled(false);
    for (int move = 0; move < 3; ++move) {
        QTest::keyClick(battle->windowHandle(), Qt::Key_1);
        QTest::keyClick(battle->windowHandle(), Qt::Key_2, Qt::KeypadModifier);
    }
    Capture(*battle, folder, "battle-fight");

    // A message of the battle window, captured while it is open and then dismissed.
    QTimer::singleShot(0, [&folder] {
        QWidget* box = nullptr;
        if (!QTest::qWaitFor(
                [&box] { return (box = QApplication::activeModalWidget()) != nullptr; }))
            Fail("the message box never opened");
        Capture(*box, folder, "message");
        box->close();
    });
    brawl::MessageBox::Show(battle.get(),
                            QStringLiteral("GAME OVER!  Frantic Sigil Torvel Q wins!"));
    battle->hide();

    auto viewer = std::make_unique<brawl::FrmProfile>();
    viewer->Show();
    Choose(viewer->Control<brawl::Chooser>("CmbChar"), QStringLiteral("Velmira"));
    Capture(*viewer, folder, "viewer");
    return 0;
}
