#include "ui/screen/controls/Rectangle.h"

#include <QPainter>

namespace brawl {

Rectangle::Rectangle(QWidget* parent)
    : QWidget(parent),
      border_(palette().color(QPalette::WindowText))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Rectangle::SetBorderColour(const QColor& colour)
{
    border_ = colour;
    update();
}

void Rectangle::SetFillColour(const QColor& colour)
{
    fill_ = colour;
    update();
}

void Rectangle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (fill_.isValid())
        painter.fillRect(rect(), fill_);
    painter.setPen(QPen(border_, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace brawl
