/*
 * Keeps screen readers' picture of widgets current. Name sets a name only when it changes, and
 * FollowLines turns a list model's insert, remove and reset signals into accessibility events
 * through Tell.
 */
#include "ui/screen/access/Accessibility.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QListWidget>

namespace brawl {
namespace {

// With child -1 the event concerns the object itself; a row index makes it concern that child.
void Tell(QObject* object, QAccessible::Event type, int child = -1)
{
    QAccessibleEvent event(object, type);
    if (child >= 0)
        event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void Accessibility::Name(QWidget& control, const QString& words)
{
    if (control.accessibleName() != words)
        control.setAccessibleName(words);
}

void Accessibility::FollowLines(QListWidget& list)
{
    QObject::connect(list.model(), &QAbstractItemModel::rowsInserted, &list,
                     [&list](const QModelIndex&, int first, int last) {
                         // One ObjectCreated per row: inserting rows 3 to 5 sends three events,
                         // with children 3, 4 and 5.
                         for (int row = first; row <= last; ++row)
                             Tell(&list, QAccessible::ObjectCreated, row);
                     });
    // A cleared list drops its children; readers re-read them instead of keeping old lines.
    QObject::connect(list.model(), &QAbstractItemModel::rowsRemoved, &list,
                     [&list] { Tell(&list, QAccessible::ObjectReorder); });
    QObject::connect(list.model(), &QAbstractItemModel::modelReset, &list,
                     [&list] { Tell(&list, QAccessible::ObjectReorder); });
}

}  // namespace brawl
