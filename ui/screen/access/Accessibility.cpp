#include "ui/screen/access/Accessibility.h"

#include "ui/screen/access/Announcer.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/access/ChooserAccessible.h"
#include "ui/screen/form/ContainerAccessible.h"
#include "ui/screen/form/Form.h"
#include "ui/screen/controls/Frame.h"
#include "ui/screen/controls/Line.h"
#include "ui/screen/controls/Picture.h"
#include "ui/screen/controls/Rectangle.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QListWidget>

namespace brawl {
namespace {

// Without this, Qt reads a plain QWidget subclass as a "filler", which readers skip, and a
// combo box by its chosen item. Rectangles and lines carry no meta-object of their own, so the
// object's type decides, not the class name.
QAccessibleInterface* InterfaceOf(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    if (auto* form = qobject_cast<Form*>(widget))
        return new ContainerAccessible(*form, *form, QAccessible::Client);
    if (auto* frame = qobject_cast<Frame*>(widget)) {
        if (auto* form = qobject_cast<Form*>(frame->window()))
            return new ContainerAccessible(*frame, *form, QAccessible::Grouping);
        return new QAccessibleWidget(frame, QAccessible::Grouping);
    }
    if (auto* chooser = qobject_cast<Chooser*>(widget))
        return new ChooserAccessible(*chooser);
    if (qobject_cast<Announcer*>(widget) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (qobject_cast<Announcer*>(widget->parentWidget()) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (dynamic_cast<Rectangle*>(widget) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (qobject_cast<Picture*>(widget) != nullptr || dynamic_cast<Line*>(widget) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::Graphic);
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

void Accessibility::Name(QWidget& control, const QString& words)
{
    if (control.accessibleName() != words)
        control.setAccessibleName(words);
}

void Accessibility::FollowLines(QListWidget& list)
{
    QObject::connect(list.model(), &QAbstractItemModel::rowsInserted, &list,
                     [&list](const QModelIndex&, int first, int last) {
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
