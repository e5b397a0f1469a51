#include "ui/screen/controls/Picture.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

#include <cmath>

namespace brawl {
namespace {

// The device pixels a logical pixel takes under `transform` (the painter's on a widget), when
// it scales both ways alike and moves by whole device pixels only; 0 otherwise. A picture
// stretched at the origin under that scale then lands on the same device pixels anywhere.
qreal EvenScale(const QTransform& transform)
{
    const bool even = transform.type() <= QTransform::TxScale &&
                      transform.m11() == transform.m22() &&
                      transform.dx() == std::round(transform.dx()) &&
                      transform.dy() == std::round(transform.dy());
    return even ? transform.m11() : 0;
}

// `picture` stretched to `size` (logical pixels) at `ratio` device pixels a logical pixel, as
// a stretched Picture draws it, in an image of the device pixels it covers (marked with that
// ratio). Kept in Qt's pixmap cache: each picture is stretched once for each size it is
// shown at, and the digit readouts show eleven pictures at three sizes.
QPixmap Stretched(const QPixmap& picture, const QSize& size, qreal ratio)
{
    const QString key = QStringLiteral("brawl:stretched:%1:%2x%3@%4")
                            .arg(picture.cacheKey())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(ratio);
    QPixmap stretched;
    if (QPixmapCache::find(key, &stretched))
        return stretched;
    QImage image(static_cast<int>(std::ceil(size.width() * ratio)),
                 static_cast<int>(std::ceil(size.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setTransform(QTransform::fromScale(ratio, ratio));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
    }
    image.setDevicePixelRatio(ratio);
    stretched = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, stretched);
    return stretched;
}

}  // namespace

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
    if (!stretch_ && !picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize());
    if (!same)
        update();
}

void Picture::SetClickable(bool on)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !on);
}

void Picture::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (stretch_) {
        // Drawn from a copy stretched once, where it lands on the same device pixels; a
        // smooth stretch on every paint costs some 30 000 instructions a digit.
        if (const qreal ratio = EvenScale(painter.deviceTransform()); ratio > 0) {
            painter.drawPixmap(QPointF(0, 0), Stretched(picture_, size(), ratio));
            return;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture_);
    } else {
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
