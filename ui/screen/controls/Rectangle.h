#pragma once

#include <QColor>
#include <QWidget>

namespace brawl {

// A rectangle: a one-pixel solid border along its inner edge, filled with a solid colour or
// left open so that what lies beneath shows through. Mouse clicks pass through it.
class Rectangle : public QWidget {
public:
    explicit Rectangle(QWidget* parent);

    void SetBorderColour(const QColor& colour);
    // An invalid colour leaves the inside open.
    void SetFillColour(const QColor& colour);
    QColor FillColour() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor border_;
    QColor fill_;
};

}  // namespace brawl
