#pragma once

#include <QObject>
#include <QStringList>

namespace brawl {

// Records, while it lives, the texts the program's windows announce to screen readers: each
// notification of an announcer that is shown, with the name it is shown with, in order. (Qt
// tells a platform's reader of a shown notification; the offscreen platform has none, so the
// showing itself is watched.)
class Announcements : public QObject {
public:
    Announcements();
    ~Announcements() override;

    const QStringList& Texts() const { return texts_; }
    void Clear() { texts_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList texts_;
};

}  // namespace brawl
