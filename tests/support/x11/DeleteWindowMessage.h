#pragma once

#include <xcb/xcb.h>

namespace brawl {

// What a window manager sends `window` when its close box is clicked (or on Alt+F4): a
// WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, ready for xcb_send_event with no event
// mask. Its atoms are looked up through `connection`.
xcb_client_message_event_t DeleteWindowMessage(xcb_connection_t* connection, xcb_window_t window);

}  // namespace brawl
