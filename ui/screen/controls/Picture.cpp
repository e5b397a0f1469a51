/*
 * Holds a pixmap and paints it either stretched over the whole control or at its
 * device-independent size from the top left. When not stretched, it resizes the control to that
 * size. Clicks reach it only after SetClickable.
 */
#include "ui/screen/controls/Picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace brawl {

Picture::Picture(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Picture::SetStretch(bool on)
{
    stretch_ = on;
    update();
}

void Picture::SetPicture(const QPixmap& picture)
{
    // The same picture again (a readout digit that has not changed) draws nothing new.
    const bool same = picture.cacheKey() == picture_.cacheKey();
    picture_ = picture;
    // A null pixmap or stretching leaves the size alone; the resize still runs for the same
    // pixmap.
    if (!stretch_ && !picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize());
    if (!same)
        update();
}

void Picture::SetClickable(bool on)
{
    // Switching it off makes clicks pass through again.
    setAttribute(Qt::WA_TransparentForMouseEvents, !on);
}

void Picture::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture_);
    } else {
        // The source is in device pixels and the target in logical ones: a 64×64 pixmap with pixel
        // ratio 2 fills 32×32 logical pixels, one source pixel per device pixel.
        painter.drawPixmap(QRectF(QPointF(0, 0), picture_.deviceIndependentSize()), picture_,
                           QRectF(picture_.rect()));
    }
}

void Picture::mousePressEvent(QMouseEvent* event)
{
    click_.Press(*event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.Release(*event, rect()))
        emit Clicked();
}

}  // namespace brawl
