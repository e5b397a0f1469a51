#include "ui/screen/desktop/ProcessEnd.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace brawl {

int EndProcess(int status)
{
    // "wayland" or "wayland-egl", the same client under two names.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return status;
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace brawl
