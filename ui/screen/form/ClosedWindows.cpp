/*
 * Holds closed windows in a static map keyed by each window's dynamic type, one window per class.
 */
#include "ui/screen/form/ClosedWindows.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include <map>
#include <typeindex>
#include <typeinfo>

namespace brawl {
namespace {

// The kept window of each class.
std::map<std::type_index, QPointer<QWidget>>& Kept()
{
    static std::map<std::type_index, QPointer<QWidget>> kept;
    return kept;
}

}  // namespace

bool ClosedWindows::Keeping()
{
    return QAccessible::isActive();
}

void ClosedWindows::Keep(QWidget& window)
{
    QPointer<QWidget>& slot = Kept()[std::type_index(typeid(window))];
    // A kept window destroyed elsewhere leaves a null QPointer, and keeping the same window again
    // deletes nothing.
    if (slot != nullptr && slot != &window)
        slot->deleteLater();
    slot = &window;
}

}  // namespace brawl
