#include "ui/screen/Announcer.h"

#include <QAccessible>

namespace brawl {

Announcer::Announcer(QWidget& window)
    : QWidget(&window)
{
    setObjectName(QStringLiteral("qt_announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget*& notice : notices_) {
        notice = new QWidget(this);
        notice->setGeometry(0, 0, 0, 0);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->hide();
    }
    show();
}

void Announcer::Say(const QString& text)
{
    if (text.isEmpty())
        return;
    QWidget* notice = notices_[static_cast<std::size_t>(next_)];
    next_ = (next_ + 1) % Notices;
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window(), text);
    QAccessible::updateAccessibility(&announcement);
#endif
}

}  // namespace brawl
