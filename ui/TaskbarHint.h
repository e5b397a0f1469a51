#pragma once

class QWidget;

namespace brawl {

// Keeps a top-level window out of the task bar and the pager. Call it before the window is
// first shown: on X11 it creates the native window and sets _NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER on it before it is mapped, so the window manager never lists it.
// Does nothing on other platforms and for a widget that is not a window.
void KeepOutOfTaskbar(QWidget& window);

}  // namespace brawl
