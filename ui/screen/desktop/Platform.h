#pragma once

#include <string>

namespace brawl {

// The environment variables that decide which Qt platform plugin the game runs on.
struct SessionEnvironment {
    std::string qtPlatform;      // QT_QPA_PLATFORM: the player's own choice
    std::string display;         // DISPLAY: an X server, XWayland inside a Wayland session
    std::string waylandDisplay;  // WAYLAND_DISPLAY
};

// The value for QT_QPA_PLATFORM: the player's own whenever it is set; "xcb" wherever an X
// server is offered, even inside a Wayland session, because only X lets the game centre its
// windows and keep them out of the task bar ("xcb;wayland" when Wayland is there too, so that
// an X server that is gone still leaves Wayland); "wayland" when Wayland is the only display;
// empty when there is no display at all.
std::string PlatformFor(const SessionEnvironment& session);

// Sets QT_QPA_PLATFORM in the process environment to PlatformFor's choice for it. Must run
// before the application object is built, which is when Qt reads that variable. Returns false,
// setting nothing, when the session offers no display at all.
bool ChoosePlatform();

}  // namespace brawl
