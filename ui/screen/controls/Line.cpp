/*
 * Places itself over the bounding box of its two end points, then draws the line in its own
 * coordinates by subtracting its position.
 */
#include "ui/screen/controls/Line.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace brawl {

Line::Line(QWidget* parent)
    : QWidget(parent),
      colour_(palette().color(QPalette::WindowText))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Line::SetEnds(QPoint from, QPoint to)
{
    from_ = from;
    to_ = to;
    // The +1 keeps both ends inside: from (2,5) to (2,9) gives a 1×5 widget at (2,5).
    setGeometry(std::min(from.x(), to.x()), std::min(from.y(), to.y()),
                std::abs(to.x() - from.x()) + 1, std::abs(to.y() - from.y()) + 1);
    update();
}

void Line::SetColour(const QColor& colour)
{
    colour_ = colour;
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(colour_, 1.0));
    const QPointF origin = pos();
    // The half-pixel offset runs the one-pixel pen through the middle of each pixel, so it covers
    // each pixel exactly.
    painter.drawLine(QPointF(from_) - origin + QPointF(0.5, 0.5),
                     QPointF(to_) - origin + QPointF(0.5, 0.5));
}

}  // namespace brawl
