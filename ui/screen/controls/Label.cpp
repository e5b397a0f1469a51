#include "ui/screen/controls/Label.h"

#include <QEvent>
#include <QMouseEvent>

namespace brawl {

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setFocusPolicy(Qt::NoFocus);
    setMargin(0);
    setIndent(0);
}

void Label::SetCaption(const QString& caption)
{
    caption_ = caption;
    QString shown = caption;
    // Windows line ends become single breaks: "a\r\nb" shows as two lines, while caption_ keeps
    // the CR.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setText(shown);
    FitToText();
}

void Label::SetAutoSize(bool on)
{
    autoSize_ = on;
    // Auto-sizing and word wrap exclude each other.
    setWordWrap(!on);
    FitToText();
}

void Label::SetAlignment(Qt::Alignment horizontal)
{
    setAlignment((horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

void Label::FitToText()
{
    if (!autoSize_)
        return;
    // Measured unwrapped, but each newline in the text still adds a line to the height.
    const QSize needed = fontMetrics().size(0, text());
    const QMargins margins = contentsMargins();
    resize(needed.width() + margins.left() + margins.right(),
           needed.height() + margins.top() + margins.bottom());
}

void Label::mousePressEvent(QMouseEvent* event)
{
    click_.Press(*event);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.Release(*event, rect()))
        emit Clicked();
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // Runs after the base class has handled the change, so the new font is in effect when the text
    // is measured.
    if (event->type() == QEvent::FontChange)
        FitToText();
}

}  // namespace brawl
