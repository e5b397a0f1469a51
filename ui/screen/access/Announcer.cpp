/*
 * Speaks texts through a zero-size, unfocusable child of the window. From Qt 6.8 on, Say batches
 * texts for one queued Flush, which TakeHeldBack can empty first. Before that, Say cycles through
 * hidden children, renaming one and showing it again each time.
 */
#include "ui/screen/access/Announcer.h"

#include <QAccessible>
#include <QApplication>

namespace brawl {

Announcer::Announcer(QWidget& window)
    : QWidget(&window)
{
    setObjectName(QStringLiteral("qt_announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    for (QWidget*& notice : notices_) {
        notice = new QWidget(this);
        notice->setGeometry(0, 0, 0, 0);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->hide();
    }
#endif
    show();
}

void Announcer::Say(const QString& text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    pending_ << text;
    // Only the first text since the last Flush queues a call, so three Says in one event give one
    // Flush and one three-line announcement.
    if (pending_.size() == 1)
        QMetaObject::invokeMethod(this, &Announcer::Flush, Qt::QueuedConnection);
#else
    QWidget* notice = notices_[static_cast<std::size_t>(next_)];
    next_ = (next_ + 1) % Notices;
    // Hiding before renaming makes the following show a fresh appearance that a reader reports.
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
#endif
}

QString Announcer::TakeHeldBack()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QString held = pending_.join(u'\n');
    pending_.clear();
    return held;
#else
    return {};
#endif
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void Announcer::Flush()
{
    // The list is empty when TakeHeldBack took the texts after this call was queued.
    if (pending_.isEmpty())
        return;
    // Announces from the focused widget when it is in this window, otherwise from the window
    // itself.
    QWidget* from = QApplication::focusWidget();
    if (from == nullptr || from->window() != window())
        from = window();
    QAccessibleAnnouncementEvent announcement(from, pending_.join(u'\n'));
    QAccessible::updateAccessibility(&announcement);
    pending_.clear();
}
#endif

}  // namespace brawl
