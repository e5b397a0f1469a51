/*
 * Sends windows close requests and notes when each arrives as a Close event. Request records the
 * window and installs this object as its event filter, then either sends a WM_DELETE_WINDOW client
 * message through the X connection or, off X, calls close directly. eventFilter marks matching
 * requests as arrived, and AllArrived reports whether none is still outstanding.
 */
#include "WindowCloser.h"

#include <QEvent>
#include <QGuiApplication>

#include "tests/support/x11/DeleteWindowMessage.h"

namespace brawl {
namespace {

// The program's own connection to the X server, or null off X.
xcb_connection_t* XConnection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

WindowCloser::WindowCloser() = default;

void WindowCloser::Request(QWindow& window)
{
    // The filter and record come before sending, so a Close event delivered while close() runs is
    // still counted.
    window.installEventFilter(this);
    pending_.push_back({&window, false});
    xcb_connection_t* connection = XConnection();
    if (connection == nullptr) {
        window.close();
        return;
    }
    const xcb_client_message_event_t message =
        DeleteWindowMessage(connection, static_cast<xcb_window_t>(window.winId()));
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

bool WindowCloser::AllArrived() const
{
    for (const Pending& request : pending_) {
        // A null pointer means the window was destroyed, which counts as arrived.
        if (request.window && !request.arrived)
            return false;
    }
    return true;
}

bool WindowCloser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close) {
        for (Pending& request : pending_) {
            if (request.window == watched)
                request.arrived = true;
        }
    }
    // Returning false lets the window still handle the close itself.
    return false;
}

}  // namespace brawl
