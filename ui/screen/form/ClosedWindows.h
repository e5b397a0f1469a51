#pragma once

class QWidget;

namespace brawl {

// Closed windows kept for screen readers. A reader handles its events some time after they
// were sent, and asks about the windows they name: a window that closes is asked about for up
// to a second afterwards. Destroyed at once, it would make each such question fail, and Qt
// logs every failure, even while the program ends. So while a reader listens, a closed window
// is only hidden and kept here, unloaded, until the next window of its class closes; at most
// one window of each class is kept, and the last ones go with the process.
class ClosedWindows {
public:
    // Whether a window that closes now is kept: while a screen reader (or any other assistive
    // technology) is active.
    static bool Keeping();
    // Takes `window`, closed and hidden, and destroys the one kept of its class before.
    static void Keep(QWidget& window);
};

}  // namespace brawl
