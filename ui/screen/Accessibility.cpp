#include "ui/screen/Accessibility.h"

#include "ui/screen/Frame.h"
#include "ui/screen/Line.h"
#include "ui/screen/Picture.h"
#include "ui/screen/Rectangle.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QListWidget>

namespace brawl {
namespace {

// Without this, Qt reads a plain QWidget subclass as a "filler", which readers skip. Shapes
// and lines carry no meta-object of their own, so the object's type decides, not the class name.
QAccessibleInterface* InterfaceOf(const QString&, QObject* object)
{
    if (qobject_cast<Picture*>(object) != nullptr || dynamic_cast<Rectangle*>(object) != nullptr ||
        dynamic_cast<Line*>(object) != nullptr)
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (auto* frame = qobject_cast<Frame*>(object))
        return new QAccessibleWidget(frame, QAccessible::Grouping);
    return nullptr;
}

void Tell(QObject* object, QAccessible::Event type, int child = -1)
{
    QAccessibleEvent event(object, type);
    if (child >= 0)
        event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void Accessibility::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(InterfaceOf);
        return true;
    }();
    (void)installed;
}

void Accessibility::Describe(QWidget& control, const QString& words)
{
    if (control.accessibleDescription() == words)
        return;
    control.setAccessibleDescription(words);
    Tell(&control, QAccessible::DescriptionChanged);
}

void Accessibility::AnnounceNewLines(QListWidget& list)
{
    QObject::connect(list.model(), &QAbstractItemModel::rowsInserted, &list,
                     [&list](const QModelIndex&, int first, int last) {
                         Describe(list, list.item(list.count() - 1)->text());
                         for (int row = first; row <= last; ++row)
                             Tell(&list, QAccessible::ObjectCreated, row);
                     });
    // A cleared list drops its children; readers re-read them instead of keeping old lines.
    QObject::connect(list.model(), &QAbstractItemModel::rowsRemoved, &list, [&list] {
        Describe(list, list.count() > 0 ? list.item(list.count() - 1)->text() : QString());
        Tell(&list, QAccessible::ObjectReorder);
    });
    QObject::connect(list.model(), &QAbstractItemModel::modelReset, &list, [&list] {
        Describe(list, QString());
        Tell(&list, QAccessible::ObjectReorder);
    });
}

}  // namespace brawl
