#include "ui/screen/controls/Timer.h"

#include "ui/screen/desktop/MessageBox.h"

namespace brawl {

Timer::Timer(QObject* parent)
    : QTimer(parent)
{
    setTimerType(Qt::PreciseTimer);
    // The tick's handler may show a message (the fight's end): it runs from the event loop, so
    // that the box's own loop does not hold up this timer's callback.
    connect(this, &QTimer::timeout, this, [this] {
        MessageBox::RunFromEventLoop(*this, [this] {
            if (isActive() && !MessageBox::IsOpen())
                emit Tick();
        });
    });
}

void Timer::SetEnabled(bool on)
{
    if (on && !isActive())
        start();
    else if (!on)
        stop();
}

}  // namespace brawl
