/*
 * Picks the Qt platform plugin before the application is built and ends the process after it.
 * ChoosePlatform reads three environment variables, lets PlatformFor decide, and writes back only
 * a non-empty answer; Finish comes last, since on Wayland it does not return.
 */
#include "ui/screen/Platform.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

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
    // DISPLAY=:0 with WAYLAND_DISPLAY=wayland-0 gives "xcb;wayland", a list Qt tries in order.
    if (!session.display.empty())
        return session.waylandDisplay.empty() ? "xcb" : "xcb;wayland";
    if (!session.waylandDisplay.empty())
        return "wayland";
    return {};
}

void ChoosePlatform()
{
    const std::string platform = PlatformFor(
        {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY")});
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
}

int Finish(int status)
{
    // "wayland" or "wayland-egl", the same client under two names.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return status;
    // Flushes every stdio stream by hand, since _Exit is not required to flush them.
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace brawl
