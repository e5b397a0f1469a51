// Asks a top-level window to close as a window manager does when its close box is clicked:
// a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW. Needed where no window manager
// runs (Xvfb). Usage: close_window WINDOW_ID (decimal or 0x hexadecimal).
#include "tests/support/x11/DeleteWindowMessage.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    char* end = nullptr;
    const unsigned long id = argc == 2 ? std::strtoul(argv[1], &end, 0) : 0;
    if (id == 0 || end == nullptr || *end != '\0') {
        std::fprintf(stderr, "usage: close_window WINDOW_ID\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "close_window: cannot connect to the display\n");
        return 1;
    }
    const xcb_client_message_event_t event =
        brawl::DeleteWindowMessage(connection, static_cast<xcb_window_t>(id));
    const xcb_void_cookie_t sent =
        xcb_send_event_checked(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&event));
    xcb_generic_error_t* error = xcb_request_check(connection, sent);
    xcb_disconnect(connection);
    if (error != nullptr) {
        std::fprintf(stderr, "close_window: no window %lu\n", id);
        std::free(error);
        return 1;
    }
    return 0;
}
