/*
 * Registers, once per process, a factory that Qt asks for the accessible interface of each object.
 * The factory picks an interface by the widget's runtime type, in a fixed order of checks. It
 * returns null for objects that are not widgets and for widgets that Qt's own interfaces serve.
 */
#include "ui/screen/program/AccessibleInterfaces.h"

#include "ui/screen/access/Announcer.h"
#include "ui/screen/access/ChooserAccessible.h"
#include "ui/screen/access/ListAccessible.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/controls/Frame.h"
#include "ui/screen/controls/Line.h"
#include "ui/screen/controls/List.h"
#include "ui/screen/controls/Picture.h"
#include "ui/screen/controls/Rectangle.h"
#include "ui/screen/form/ContainerAccessible.h"
#include "ui/screen/form/Form.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace brawl {
namespace {

// The interface of one of the program's own widgets, or none where Qt's own serves. Rectangles
// and lines carry no meta-object of their own, so the object's type decides, not the class name.
QAccessibleInterface* InterfaceOf(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    if (auto* form = qobject_cast<Form*>(widget))
        return new ContainerAccessible(*form, *form, QAccessible::Client);
    if (auto* frame = qobject_cast<Frame*>(widget)) {
        // A frame gets a ContainerAccessible tied to its window only when that top-level window is
        // a Form; otherwise it is a plain grouping with no window to consult.
        if (auto* form = qobject_cast<Form*>(frame->window()))
            return new ContainerAccessible(*frame, *form, QAccessible::Grouping);
        return new QAccessibleWidget(frame, QAccessible::Grouping);
    }
    if (auto* chooser = qobject_cast<Chooser*>(widget))
        return new ChooserAccessible(*chooser);
    if (auto* list = qobject_cast<List*>(widget))
        return new ListAccessible(*list);
    if (qobject_cast<Announcer*>(widget) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    // A child widget of the announcer is read as a notification, while the announcer itself,
    // checked just above, is a status bar.
    if (qobject_cast<Announcer*>(widget->parentWidget()) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (dynamic_cast<Rectangle*>(widget) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (qobject_cast<Picture*>(widget) != nullptr || dynamic_cast<Line*>(widget) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void AccessibleInterfaces::Install()
{
    // The static's initialiser runs only on the first call, so later calls install nothing again.
    static const bool installed = [] {
        QAccessible::installFactory(InterfaceOf);
        return true;
    }();
    (void)installed;
}

}  // namespace brawl
