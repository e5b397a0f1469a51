/*
 * Decides the Qt platform plugin: PlatformFor maps the session's variables to a value, and
 * ChoosePlatform reads those variables and writes that value back into QT_QPA_PLATFORM.
 */
#include "ui/screen/desktop/Platform.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace brawl {

namespace {

std::string Variable(const char* name)
{
    return qEnvironmentVariable(name).toStdString();
}

}  // namespace

std::string PlatformFor(const SessionEnvironment& session)
{
    if (!session.qtPlatform.empty())
        return session.qtPlatform;
    // With both DISPLAY and WAYLAND_DISPLAY set the result is "xcb;wayland": X first, and Wayland
    // if X cannot be reached.
    if (!session.display.empty())
        return session.waylandDisplay.empty() ? "xcb" : "xcb;wayland";
    if (!session.waylandDisplay.empty())
        return "wayland";
    return {};
}

bool ChoosePlatform()
{
    const std::string platform = PlatformFor(
        {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY")});
    if (platform.empty())
        return false;
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    return true;
}

}  // namespace brawl
