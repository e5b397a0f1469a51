#pragma once

namespace brawl {

// The process's end after the event loop has returned and every window of the program has
// gone: returns status for main to return on every platform but native Wayland, where it
// ends the process here with status. Qt's Wayland client (6.4 to 6.8) can deadlock in its
// teardown: the display's event thread may quit with a read still prepared for it by the
// main thread, and the frame-queue thread then waits in wl_display_read_events for that read
// for ever, while the main thread waits for that thread. The program saves nothing, so it
// leaves the connection for the system to close instead.
int EndProcess(int status);

}  // namespace brawl
