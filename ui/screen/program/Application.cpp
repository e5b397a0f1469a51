#include "ui/screen/program/Application.h"

#include "brawl/Version.h"
#include "res/Pictures.h"
#include "ui/screen/design/Fonts.h"
#include "ui/screen/desktop/ClassicStyle.h"
#include "ui/screen/form/WindowRegistry.h"
#include "ui/screen/program/AccessibleInterfaces.h"
#include "ui/screen/program/FirstPaint.h"

#include <QToolTip>

namespace brawl {
namespace {

// The widget classes for which a platform theme may set a palette of their own (GTK's does,
// from the desktop's colour scheme); a palette set for a class outranks the application's.
constexpr const char* ThemedClasses[] = {
    "QToolButton",      "QAbstractButton", "QCheckBox",
    "QRadioButton",     "QHeaderView",     "QAbstractItemView",
    "QMessageBoxLabel", "QTabBar",         "QLabel",
    "QGroupBox",        "QMenu",           "QMenuBar",
    "QTextEdit",        "QTextControl",    "QLineEdit",
};

}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QString::fromUtf8(version::Title));
    setApplicationVersion(QString::fromUtf8(version::Text));
    // The icon is decoded from its file when set (some 2 M instructions); no window shows it
    // before the first one has drawn.
    FirstPaint::Then([] { setWindowIcon(Pictures::ProgramIcon()); });
    setQuitOnLastWindowClosed(false);
    WindowRegistry::WhenEmpty([] { QCoreApplication::exit(0); });
    TakeNothingFromTheDesktop();
    AccessibleInterfaces::Install();
}

void Application::TakeNothingFromTheDesktop()
{
    // Set after construction, these win over QT_STYLE_OVERRIDE and the platform theme's
    // style, colours and fonts. Setting the font without a class also drops the fonts the
    // theme gave single classes (menus, message boxes, push buttons and the like).
    setStyle(new ClassicStyle);
    const QPalette scheme = style()->standardPalette();
    setPalette(scheme);
    for (const char* themed : ThemedClasses)
        setPalette(scheme, themed);
    setFont(Fonts::WindowDefault());
    QToolTip::setPalette(scheme);
    QToolTip::setFont(Fonts::WindowDefault());
}

}  // namespace brawl
