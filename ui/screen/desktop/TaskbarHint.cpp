#include "ui/screen/desktop/TaskbarHint.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace brawl {

namespace {

constexpr QLatin1String kFilterName("brawlKeepOutOfTaskbar");

xcb_connection_t* X11Connection()
{
    using QNativeInterface::QX11Application;
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Adds the skip-task-bar and skip-pager states to the window's _NET_WM_STATE, keeping the
// states already there. On a window that is not mapped yet this is what the window
// manager reads when it maps the window; Qt keeps states it finds there when it maps.
void AddSkipStates(xcb_connection_t* connection, xcb_window_t window)
{
    constexpr std::array<const char*, 3> names{"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR",
                                               "_NET_WM_STATE_SKIP_PAGER"};
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
    std::transform(names.begin(), names.end(), cookies.begin(), [connection](const char* name) {
        return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    });
    std::array<xcb_atom_t, names.size()> atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const ReplyPtr<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        if (!reply)
            return;
        atoms[i] = reply->atom;
    }
    const xcb_atom_t netWmState = atoms[0];

    std::vector<xcb_atom_t> states;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, netWmState, XCB_ATOM_ATOM, 0, 1024);
    const ReplyPtr<xcb_get_property_reply_t> current(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (current && current->type == XCB_ATOM_ATOM && current->format == 32) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(current.get()));
        states.assign(values, values + current->value_len);
    }
    for (const xcb_atom_t skip : {atoms[1], atoms[2]}) {
        if (std::find(states.begin(), states.end(), skip) == states.end())
            states.push_back(skip);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, netWmState, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

// Sets the states each time the window is about to be shown: Qt sends the show event after
// it has created the native window and before it maps it. Doing it at every show, not once,
// matters because a window manager drops the states of a window that was hidden, and the
// native window may have been built anew since.
class SkipStatesOnShow final : public QObject {
public:
    SkipStatesOnShow(QWidget& window, xcb_connection_t* connection)
        : QObject(&window),
          window_(window),
          connection_(connection)
    {
        setObjectName(kFilterName);
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show && !event->spontaneous())
            AddSkipStates(connection_, static_cast<xcb_window_t>(window_.winId()));
        return false;
    }

private:
    QWidget& window_;
    xcb_connection_t* connection_;
};

}  // namespace

void KeepOutOfTaskbar(QWidget& window)
{
    xcb_connection_t* const connection = X11Connection();
    if (connection && window.isWindow() &&
        !window.findChild<QObject*>(kFilterName, Qt::FindDirectChildrenOnly))
        new SkipStatesOnShow(window, connection);
}

}  // namespace brawl
