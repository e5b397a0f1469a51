/*
 * Builds a zero-size, unfocusable widget and speaks texts through it, either by sending
 * announcement events or by rotating through hidden children, the choice made by the Qt version at
 * build time.
 */
#include "ui/screen/Announcer.h"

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
    if (text.isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Only a focused control of this same window may send; otherwise the window itself does.
    QWidget* from = QApplication::focusWidget();
    if (from == nullptr || from->window() != window())
        from = window();
    QAccessibleAnnouncementEvent announcement(from, text);
    QAccessible::updateAccessibility(&announcement);
#else
    // Round robin: with four notices, the fifth text reuses the first notice.
    QWidget* notice = notices_[static_cast<std::size_t>(next_)];
    next_ = (next_ + 1) % Notices;
    // Hiding first makes the next show a fresh appearance that the reader speaks.
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
#endif
}

}  // namespace brawl
