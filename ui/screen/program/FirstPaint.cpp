#include "ui/screen/program/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace brawl {
namespace {

bool painted = false;  // some window of the program has painted

}  // namespace

FirstPaint::FirstPaint(std::function<void()> work)
    : QObject(QCoreApplication::instance()),
      work_(std::move(work))
{}

void FirstPaint::Then(std::function<void()> work)
{
    auto* waiting = new FirstPaint(std::move(work));
    if (painted)
        waiting->Run();
    else
        QCoreApplication::instance()->installEventFilter(waiting);
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
        painted = true;
        QCoreApplication::instance()->removeEventFilter(this);
        Run();
    }
    return false;
}

void FirstPaint::Run()
{
    // Queued: the window's paint is handed to the window system when it ends, before the
    // event loop turns again.
    QMetaObject::invokeMethod(
        this,
        [this] {
            work_();
            deleteLater();
        },
        Qt::QueuedConnection);
}

}  // namespace brawl
