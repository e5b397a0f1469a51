/*
 * The accessible interface of a QListWidget, whose children are per-row ListLineAccessible
 * objects, made on demand and registered with QAccessible. child grows lines_ up to the row asked
 * for, indexOfChild checks an interface against that cache, and the destructor unregisters every
 * cached id.
 */
#include "ui/screen/access/ListAccessible.h"

#include "ui/screen/access/ListLineAccessible.h"

#include <QHash>
#include <QListWidget>

namespace brawl {

ListAccessible::ListAccessible(QListWidget& list)
    : QAccessibleWidget(&list, QAccessible::List)
{}

ListAccessible::~ListAccessible()
{
    for (const QAccessible::Id id : std::as_const(lines_))
        QAccessible::deleteAccessibleInterface(id);
}

QListWidget& ListAccessible::List() const
{
    return *static_cast<QListWidget*>(widget());
}

int ListAccessible::childCount() const
{
    return List().count();
}

QAccessibleInterface* ListAccessible::child(int index) const
{
    if (index < 0 || index >= List().count())
        return nullptr;
    // Fills every missing row up to index, so lines_[i] always belongs to row i; asking first for
    // row 5 registers rows 0 to 5.
    while (lines_.size() <= index) {
        auto* line = new ListLineAccessible(List(), static_cast<int>(lines_.size()));
        lines_.append(QAccessible::registerAccessibleInterface(line));
    }
    return QAccessible::accessibleInterface(lines_.at(index));
}

int ListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* line = dynamic_cast<const ListLineAccessible*>(child);
    // A line counts as a child only while its row is within the list and its cached id maps back
    // to this very interface.
    if (line == nullptr || line->Row() >= List().count() || line->Row() >= lines_.size() ||
        QAccessible::accessibleInterface(lines_.at(line->Row())) != child)
        return -1;
    return line->Row();
}

QAccessibleInterface* ListAccessible::childAt(int x, int y) const
{
    const QListWidget& list = List();
    // itemAt takes viewport coordinates, so the screen point goes through mapFromGlobal first.
    const QListWidgetItem* line = list.itemAt(list.viewport()->mapFromGlobal(QPoint(x, y)));
    return line == nullptr ? nullptr : child(list.row(line));
}

QAccessibleInterface* ListAccessible::focusChild() const
{
    return child(List().currentRow());
}

void* ListAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (void* attributes = AttributesCast(type))
        return attributes;
    return QAccessibleWidget::interface_cast(type);
}

QHash<QString, QString> ListAccessible::Attributes() const
{
    return {{QStringLiteral("setsize"), QString::number(List().count())}};
}

}  // namespace brawl
