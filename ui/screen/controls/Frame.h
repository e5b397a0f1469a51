#pragma once

#include "ui/screen/controls/ClickTracker.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace brawl {

// A frame: a container for other controls, painted in its back colour inside an etched
// border, with its caption (if any) set into the top edge in its text colour. A click that
// starts and ends on the frame itself, not on one of its controls, emits Clicked. It takes no
// keyboard focus.
class Frame : public QWidget {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent);

    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetColours(const QColor& text, const QColor& back);

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QColor text_;
    QColor back_;
    ClickTracker click_;
};

}  // namespace brawl
