#include "ui/screen/controls/Frame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace brawl {

Frame::Frame(QWidget* parent)
    : QWidget(parent),
      text_(QApplication::palette().color(QPalette::WindowText)),
      back_(QApplication::palette().color(QPalette::Window))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void Frame::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void Frame::SetColours(const QColor& text, const QColor& back)
{
    text_ = text;
    back_ = back;
    update();
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    const QFontMetrics metrics = fontMetrics();
    const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
    // An etched edge: a dark line with a light one just inside it. Each line runs through the
    // middle of its pixels, so that at any pixel ratio it covers them exactly.
    const QRectF dark = QRectF(rect()).adjusted(0.5, top + 0.5, -1.5, -1.5);
    const QPalette& system = QApplication::palette();
    painter.setPen(QPen(system.color(QPalette::Dark), 1.0));
    painter.drawRect(dark);
    painter.setPen(QPen(system.color(QPalette::Light), 1.0));
    painter.drawRect(dark.translated(1, 1));
    if (caption_.isEmpty())
        return;
    const QRect text(8, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
    painter.fillRect(text, back_);
    // Through the style, so that a disabled caption is engraved like every other one.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, text_);
    style()->drawItemText(&painter, text, Qt::AlignCenter | Qt::TextSingleLine, colours,
                          isEnabled(), caption_, QPalette::WindowText);
}

void Frame::mousePressEvent(QMouseEvent* event)
{
    click_.Press(*event);
}

void Frame::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.Release(*event, rect()))
        emit Clicked();
}

}  // namespace brawl
