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
    const QRect box = rect();
    if (fill_.isValid())
        painter.fillRect(box, fill_);
    // The border as four filled strips of one logical pixel: at any pixel ratio they cover the
    // device pixels a one-pixel pen along the inner edge would, at a fraction of a stroke's
    // cost.
    const QRect edges[] = {
        {box.left(), box.top(), box.width(), 1},
        {box.left(), box.bottom(), box.width(), 1},
        {box.left(), box.top() + 1, 1, box.height() - 2},
        {box.right(), box.top() + 1, 1, box.height() - 2},
    };
    for (const QRect& edge : edges)
        painter.fillRect(edge, border_);
}

}  // namespace brawl
