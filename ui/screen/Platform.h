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
// empty when there is no display at all (Qt then reports that it found none).
std::string PlatformFor(const SessionEnvironment& session);

// Sets QT_QPA_PLATFORM in the process environment to PlatformFor's choice for it. Must run
// before the application object is built, which is when Qt reads that variable.
void ChoosePlatform();

// The process's end after the event loop has returned and every window of the program has
// gone: returns status for main to return on every platform but native Wayland, where it
// ends the process here with status. Qt's Wayland client (6.4 to 6.8) can deadlock in its
// teardown: the display's event thread may quit with a read still prepared for it by the
// main thread, and the frame-queue thread then waits in wl_display_read_events for that read
// for ever, while the main thread waits for that thread. The program saves nothing, so it
// leaves the connection for the system to close instead.
int Finish(int status);

}  // namespace brawl
