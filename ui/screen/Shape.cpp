/*
 * A widget that ignores mouse and focus and draws a one-pixel border, over a fill when one is set;
 * each setter stores its colour and schedules a repaint.
 */
#include "ui/screen/Shape.h"

#include <QPainter>

namespace brawl {

Shape::Shape(QWidget* parent)
    : QWidget(parent),
      border_(palette().color(QPalette::WindowText))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::SetBorderColour(const QColor& colour)
{
    border_ = colour;
    update();
}

void Shape::SetFillColour(const QColor& colour)
{
    fill_ = colour;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (fill_.isValid())
        painter.fillRect(rect(), fill_);
    painter.setPen(QPen(border_, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A half-pixel inset puts the 1-pixel stroke on the widget's outermost pixels instead of half
    // outside them.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace brawl
