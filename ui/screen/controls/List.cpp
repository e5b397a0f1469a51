#include "ui/screen/controls/List.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace brawl {

List::List(QWidget* parent)
    : QListWidget(parent)
{
    // A line wider than the list is cut at its right edge, as it is, with no ellipsis and no
    // horizontal scroll bar: such a bar would cover the last line shown.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
}

void List::AddLine(const QString& text)
{
    addItem(text);
    QListWidgetItem& line = *item(count() - 1);
    line.setSizeHint(RowSize(text));
    // Laying the list out repaints its whole visible part, yet appending at the end moves no
    // line that is already shown. The layout runs with the viewport's updates held back, and
    // only the new line's own box is repainted. Should the viewport change size (a scroll bar
    // coming or going), Qt repaints all of it for that reason anyway.
    QWidget& area = *viewport();
    const bool wasHeld = area.testAttribute(Qt::WA_UpdatesDisabled);
    area.setAttribute(Qt::WA_UpdatesDisabled, true);
    doItemsLayout();
    area.setAttribute(Qt::WA_UpdatesDisabled, wasHeld);
    area.update(visualItemRect(&line));
}

QSize List::RowSize(const QString& text) const
{
    // What the style gives a plain text row (QCommonStyle's item view layout): the width the
    // text takes on one line, which is its advance plus any overhang of the last glyph past its
    // own advance (an italic letter's), rounded up, with a focus frame margin and a pixel on
    // each side; and the height of one line of the font, rounded up. Asked, the style lays the
    // text out with a QTextLayout and finds its line breaks first.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QFontMetricsF metrics(font());
    qreal width = metrics.horizontalAdvance(text);
    if (!text.isEmpty())
        width += std::max(0.0, -metrics.rightBearing(text.back()));
    return {static_cast<int>(std::ceil(width)) + 2 * margin,
            static_cast<int>(std::ceil(metrics.height()))};
}

void List::focusInEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason || currentIndex().isValid()) {
        QListWidget::focusInEvent(event);
        return;
    }
    // What QAbstractItemView::focusInEvent does but for choosing a current line.
    QAbstractScrollArea::focusInEvent(event);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->update();
}

}  // namespace brawl
