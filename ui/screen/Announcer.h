#pragma once

#include <QString>
#include <QWidget>

#include <array>

namespace brawl {

// Speaks short texts through a screen reader without moving the keyboard focus: a move's
// result, the hit points it changed, a profile. Screen readers speak a change of a name only
// for the control that has the focus, so the texts go another way, the one each Qt has:
// - From Qt 6.8 on, the platform's announcement, sent from the control that has the keyboard
//   (Orca drops a second announcement within a tenth of a second from any other object).
// - Before, the announcer is a status bar of its own (no size, nothing drawn, out of what
//   readers review) holding a few notifications: each text is put into the next notification,
//   which is then shown, and a reader speaks a notification of a status bar as it appears,
//   without naming its role. Consecutive texts go to different notifications, because a reader
//   reads the name when it gets round to the event, by which time a reused one would already
//   say the next text.
class Announcer : public QWidget {
    Q_OBJECT
public:
    // Made as a child of `window`, in its top left corner.
    explicit Announcer(QWidget& window);

    // Has `text` spoken once, after whatever the reader is speaking. Empty texts are ignored.
    void Say(const QString& text);

private:
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    static constexpr int Notices = 4;
    std::array<QWidget*, Notices> notices_{};
    int next_ = 0;
#endif
};

}  // namespace brawl
