#pragma once

#include "ui/screen/controls/ClickTracker.h"

#include <QPixmap>
#include <QWidget>

namespace brawl {

// A picture control. Stretched, it scales the whole picture to its own width and height;
// otherwise it takes the picture's size (one logical pixel per picture pixel) keeping its top
// left corner, and draws the picture unscaled from there, cut off if the control is later made
// smaller. The picture is drawn straight into device pixels, so it stays sharp at any pixel
// ratio. Clicks pass through to what lies beneath unless a click handler is wired.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent);

    void SetStretch(bool on);
    // A null pixmap clears the picture (the control keeps its size). The picture it shows
    // already (the same pixmap, by its cache key) is not drawn again.
    void SetPicture(const QPixmap& picture);
    const QPixmap& Pixmap() const { return picture_; }
    // Makes the control catch clicks and emit Clicked.
    void SetClickable(bool on);

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool stretch_ = false;
    ClickTracker click_;
};

}  // namespace brawl
