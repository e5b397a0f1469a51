#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace brawl {

// Asks windows of the program to close the way the window system does on the platform the test
// runs on: on X, the window manager's WM_PROTOCOLS message carrying WM_DELETE_WINDOW, sent
// through the X server and back (what a close box or Alt+F4 sends); on any other platform
// QWindow::close, which is what Qt does for a Wayland compositor's close request.
class WindowCloser : public QObject {
public:
    WindowCloser();

    // Sends `window` a close request.
    void Request(QWindow& window);
    // Whether every request sent has reached its window as a close event (or found the window
    // gone): on X that takes a trip through the server and the event loop.
    bool AllArrived() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pending {
        QPointer<QWindow> window;
        bool arrived = false;
    };
    std::vector<Pending> pending_;
};

}  // namespace brawl
