#pragma once

#include <QTimer>

namespace brawl {

// A window's timer: while enabled it emits Tick every interval on the user-interface thread,
// drift-free (each tick is scheduled from the previous one's due time, not from when it ran).
// Each tick reaches its handlers from the event loop just after the timer's own callback, and
// a tick that falls while a message box is open is dropped, not queued: the box's own event
// loop keeps the timer running, but no handler hears of it. So does a tick that comes after the
// timer was switched off.
class Timer : public QTimer {
    Q_OBJECT
public:
    explicit Timer(QObject* parent);

    // Starts counting a fresh interval when switched on; switching on a running timer or off
    // a stopped one changes nothing.
    void SetEnabled(bool on);
    bool Enabled() const { return isActive(); }

signals:
    void Tick();
};

}  // namespace brawl
