#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

namespace brawl {

// Speaks short texts through a screen reader without moving the keyboard focus: a move's
// result, the hit points it changed, a profile. Screen readers speak a change of a name only
// for the control that has the focus, so the texts go another way, the one each Qt has:
// - From Qt 6.8 on, the platform's announcement. Orca 48 drops a second announcement that comes
//   within a tenth of a second from an object it does not yet know to have the focus, so the
//   texts said while one event is handled (a move's sentence and the hit points it changed) go
//   out as one announcement once the event is handled, from the control with the keyboard.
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

    // Has `text` (not empty) spoken once, after whatever the reader is speaking.
    void Say(const QString& text);
    // The texts said and still held back (from Qt 6.8 on, see above), joined by line breaks;
    // they are then not announced. Before Qt 6.8 every text goes out at once: always empty.
    // For a window about to open, which a reader speaks before any announcement still queued
    // (Orca 48 handles window events first): the window carries the texts instead.
    QString TakeHeldBack();

private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Sends the texts said since the last time as one announcement.
    void Flush();

    QStringList pending_;
#else
    static constexpr int Notices = 4;
    std::array<QWidget*, Notices> notices_{};
    int next_ = 0;
#endif
};

}  // namespace brawl
