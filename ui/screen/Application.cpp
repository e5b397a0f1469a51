#include "ui/screen/Application.h"

#include "brawl/Version.h"
#include "res/Pictures.h"
#include "ui/screen/WindowRegistry.h"

namespace brawl {

// Sets the program's title, version and icon, and makes the process exit with code 0 once
// WindowRegistry reports it has no windows left.
Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromUtf8(version::Title));
    setApplicationVersion(QString::fromUtf8(version::Text));
    setWindowIcon(Pictures::ProgramIcon());
    setQuitOnLastWindowClosed(false);
    WindowRegistry::WhenEmpty([] { QCoreApplication::exit(0); });
}

}  // namespace brawl
