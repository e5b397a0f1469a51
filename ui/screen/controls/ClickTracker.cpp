/*
 * Press remembers whether the left button went down; Release checks that, the button and the
 * position, then forgets the press.
 */
#include "ui/screen/controls/ClickTracker.h"

#include <QMouseEvent>
#include <QRect>

namespace brawl {

void ClickTracker::Press(QMouseEvent& event)
{
    pressed_ = event.button() == Qt::LeftButton;
    event.accept();
}

bool ClickTracker::Release(QMouseEvent& event, const QRect& area)
{
    event.accept();
    const bool click =
        pressed_ && event.button() == Qt::LeftButton && area.contains(event.position().toPoint());
    pressed_ = false;
    return click;
}

}  // namespace brawl
