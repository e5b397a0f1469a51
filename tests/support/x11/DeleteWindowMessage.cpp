/*
 * Builds the close request a window manager sends, with its two atoms interned on the given
 * connection.
 */
#include "tests/support/x11/DeleteWindowMessage.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace brawl {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // only_if_exists is 0, so the server creates the atom if it has none by that name.
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // A failed request yields XCB_ATOM_NONE; a successful reply is allocated by xcb and must be
    // freed by the caller.
    if (reply == nullptr)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

}  // namespace

xcb_client_message_event_t DeleteWindowMessage(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    // Format 32 makes data32 the payload: the protocol atom first, then the timestamp.
    message.format = 32;
    message.window = window;
    message.type = Atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    return message;
}

}  // namespace brawl
