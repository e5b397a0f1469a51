/*
 * Answers a screen reader's questions about one row of a QListWidget. Each method finds the row's
 * item afresh through Item(), so the interface follows whatever item sits in that row now. The
 * list is held by a QPointer and checked for null first, so once the list is gone every answer is
 * empty or hidden. state() builds on rect(), and attribute requests go to ReaderAttributes, which
 * reads Attributes() here.
 */
#include "ui/screen/access/ListLineAccessible.h"

#include <QHash>
#include <QListWidget>
#include <QWidget>

namespace brawl {

ListLineAccessible::ListLineAccessible(QListWidget& list, int row)
    : list_(&list),
      row_(row)
{}

bool ListLineAccessible::isValid() const
{
    return !list_.isNull();
}

QWindow* ListLineAccessible::window() const
{
    return list_.isNull() ? nullptr : list_->window()->windowHandle();
}

QAccessibleInterface* ListLineAccessible::parent() const
{
    return list_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(list_.data());
}

const QListWidgetItem* ListLineAccessible::Item() const
{
    return list_.isNull() ? nullptr : list_->item(row_);
}

QString ListLineAccessible::text(QAccessible::Text t) const
{
    const QListWidgetItem* line = Item();
    if (line == nullptr || t != QAccessible::Name)
        return {};
    return line->text();
}

QRect ListLineAccessible::rect() const
{
    const QListWidgetItem* line = Item();
    if (line == nullptr)
        return {};
    // visualItemRect is in viewport coordinates, hence the mapping through the viewport below; a
    // null rectangle gives an empty one.
    const QRect drawn = list_->visualItemRect(line);
    if (drawn.isNull())
        return {};
    return {list_->viewport()->mapToGlobal(drawn.topLeft()), drawn.size()};
}

QAccessible::State ListLineAccessible::state() const
{
    QAccessible::State state;
    const QListWidgetItem* line = Item();
    if (line == nullptr) {
        state.invisible = true;
        return state;
    }
    // The viewport in global coordinates. A line whose rect() misses it, whether scrolled out or
    // empty, is marked invisible but keeps its other states.
    const QRect shown(list_->viewport()->mapToGlobal(QPoint(0, 0)), list_->viewport()->size());
    if (!shown.intersects(rect()))
        state.invisible = true;
    state.selectable = true;
    state.focusable = true;
    if (line->isSelected())
        state.selected = true;
    if (list_->currentItem() == line)
        state.focused = true;
    return state;
}

void* ListLineAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return AttributesCast(type);
}

QHash<QString, QString> ListLineAccessible::Attributes() const
{
    if (Item() == nullptr)
        return {};
    // posinset counts from 1: row 0 of a 5-line list gives posinset 1 and setsize 5.
    return {{QStringLiteral("posinset"), QString::number(row_ + 1)},
            {QStringLiteral("setsize"), QString::number(list_->count())}};
}

}  // namespace brawl
