#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace brawl {

// A one-pixel solid line between two points of its parent, in logical pixels. The control
// covers the line's bounding box; mouse clicks pass through it.
class Line : public QWidget {
public:
    explicit Line(QWidget* parent);

    void SetEnds(QPoint from, QPoint to);
    void SetColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    QColor colour_;
};

}  // namespace brawl
