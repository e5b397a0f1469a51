/*
 * Exposes a window or frame to screen readers through a filtered child list: Shown drops separate
 * windows and controls the Form hides from readers, and the three overrides all index into that
 * one list.
 */
#include "ui/screen/form/ContainerAccessible.h"

#include "ui/screen/form/Form.h"

namespace brawl {

ContainerAccessible::ContainerAccessible(QWidget& container, const Form& form,
                                         QAccessible::Role role)
    : QAccessibleWidget(&container, role),
      form_(form)
{}

QList<QWidget*> ContainerAccessible::Shown() const
{
    QList<QWidget*> shown;
    // Rebuilt on every call from the container's direct children, in their child order.
    for (QObject* object : widget()->children()) {
        auto* control = qobject_cast<QWidget*>(object);
        if (control != nullptr && !control->isWindow() && !form_.HiddenFromReaders(*control))
            shown << control;
    }
    return shown;
}

int ContainerAccessible::childCount() const
{
    return static_cast<int>(Shown().size());
}

QAccessibleInterface* ContainerAccessible::child(int index) const
{
    const QList<QWidget*> shown = Shown();
    if (index < 0 || index >= shown.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
}

int ContainerAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr)
        return -1;
    // A widget not in the list, or an object that is not a widget, gives -1.
    return static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
}

}  // namespace brawl
