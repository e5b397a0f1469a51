#include "ui/screen/controls/List.h"

#include <QFocusEvent>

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
    const int row = count() - 1;
    QListWidgetItem& line = *item(row);
    line.setSizeHint(sizeHintForIndex(model()->index(row, 0)));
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
