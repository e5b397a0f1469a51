#pragma once

#include <QMetaObject>
#include <QStringList>

namespace brawl {

class Form;

// Records, while it lives, the texts a window announces to screen readers, in order.
class Announcements {
public:
    explicit Announcements(Form& window);
    ~Announcements();
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    const QStringList& Texts() const { return texts_; }
    void Clear() { texts_.clear(); }

private:
    QStringList texts_;
    QMetaObject::Connection connection_;
};

}  // namespace brawl
