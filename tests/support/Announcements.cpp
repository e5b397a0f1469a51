/*
 * Collects the accessible name of every widget shown with the notification role, through an
 * application-wide event filter installed on construction and removed on destruction.
 */
#include "tests/support/Announcements.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace brawl {

Announcements::Announcements()
{
    QCoreApplication::instance()->installEventFilter(this);
}

Announcements::~Announcements()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool Announcements::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(watched);
        if (face != nullptr && face->role() == QAccessible::Notification)
            texts_ << face->text(QAccessible::Name);
    }
    // Returning false lets every event still reach its target.
    return false;
}

}  // namespace brawl
