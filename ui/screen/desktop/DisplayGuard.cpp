/*
 * Holds the toolkit's log messages in one process-wide record while the display opens. The
 * constructor installs Hold as Qt's message handler and keeps the one it replaced. The destructor
 * puts that handler back and replays the held messages in their order. A fatal message instead
 * prints a diagnostic and ends the process.
 */
#include "ui/screen/desktop/DisplayGuard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace brawl {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

struct Guarding {
    std::string program;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

Guarding& Current()
{
    static Guarding guarding;
    return guarding;
}

// Formats one environment variable for the diagnostic, such as "DISPLAY unset" or "DISPLAY=:0"; an
// empty value counts as unset.
std::string Shown(const char* variable)
{
    const QByteArray value = qgetenv(variable);
    // Appended in place: "=" + std::string inserts at the front, where GCC 12 at -O3 warns of an
    // overlapping copy in libstdc++ that cannot happen (-Wrestrict).
    std::string shown = variable;
    if (value.isEmpty()) {
        shown += " unset";
    } else {
        shown += '=';
        shown += value.toStdString();
    }
    return shown;
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    Guarding& guarding = Current();
    if (type != QtFatalMsg) {
        // The category is copied into a QByteArray so the held record owns its own copy.
        guarding.held.push_back({type, QByteArray(context.category), text});
        return;
    }
    // The toolkit found no display it could open and is about to abort.
    std::fprintf(stderr,
                 "%s: could not open a window: no X server or Wayland compositor answers on the "
                 "display given (%s, %s)\n",
                 guarding.program.c_str(), Shown("DISPLAY").c_str(),
                 Shown("WAYLAND_DISPLAY").c_str());
    // _Exit need not flush stdio streams, so the line is flushed first; exit handlers and static
    // destructors do not run, and the held messages are dropped.
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

DisplayGuard::DisplayGuard(const std::string& program)
{
    Current().program = program;
    Current().previous = qInstallMessageHandler(Hold);
}

DisplayGuard::~DisplayGuard()
{
    Guarding& guarding = Current();
    // Restoring first makes the replay below reach the previous handler rather than Hold.
    qInstallMessageHandler(guarding.previous);
    for (const HeldMessage& message : std::exchange(guarding.held, {})) {
        // The replayed context carries only the category; file, line and function are empty.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

std::string DisplayGuard::NoDisplayLine(const std::string& program)
{
    return program + ": no graphical display found (neither an X server in DISPLAY nor Wayland in "
                     "WAYLAND_DISPLAY); start it from a desktop session.";
}

}  // namespace brawl
