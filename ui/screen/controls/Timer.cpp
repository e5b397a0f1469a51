#include "ui/screen/controls/Timer.h"

#include "ui/screen/desktop/MessageBox.h"

namespace brawl {

Timer::Timer(QObject* parent)
    : QTimer(parent)
{
    setTimerType(Qt::PreciseTimer);
    connect(this, &QTimer::timeout, this, [this] {
        if (!MessageBox::IsOpen())
            emit Tick();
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
