#pragma once

class QWidget;

namespace brawl {

// Keeps a top-level window out of the task bar and the pager. Call it before the window is
// first shown: on X11, from then on each show adds _NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER to the native window's state before it is mapped, which is when a
// window manager reads them. The hint lives as long as the window; calling again adds
// nothing. Does nothing on other platforms and for a widget that is not a window.
void KeepOutOfTaskbar(QWidget& window);

}  // namespace brawl
