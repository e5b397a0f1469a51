#pragma once

#include <QString>

#include <functional>
#include <string>

class QObject;
class QWidget;

namespace brawl {

// The program's modal message: the application title as caption, the text as plain text
// (CR LF as line breaks), one OK button and no icon. Show returns only when the user has
// dismissed it. While one is open, timer ticks are dropped (see Timer), key presses go to the
// box, since it blocks every window of the program, and the program's windows refuse to close
// (see Form): the code that showed the box goes on after it and finds its window in place.
class MessageBox {
public:
    // Presents a message and returns when it is dismissed. The owner (may be null) is the
    // window the box is centred on.
    using Presenter = std::function<void(QWidget* owner, const QString& text)>;

    // `spokenFirst`: what screen readers say with the box, before its text (the news that
    // led to it, which an announcement made just before the box would bring only after the
    // box, see Announcer). A test's presenter is given the text alone.
    static void Show(QWidget* owner, const QString& text, const QString& spokenFirst = {});
    static void Show(QWidget* owner, const std::string& utf8Text, const QString& spokenFirst = {});
    // True from the moment a message is presented until it is dismissed.
    static bool IsOpen();
    // Closes the open box as its OK button would; does nothing while none is open. A test's
    // presenter returns by itself.
    static void Dismiss();
    // Raises the open box and gives it the keyboard, so that a player who tries to leave a
    // window it holds back sees what waits for an answer. Does nothing while none is open.
    static void BringForward();
    // Runs `action` from the event loop once the callback that calls this has returned, unless
    // `context` is gone by then. A timer's, a notifier's or a socket's callback whose action may
    // show a message hands the action over here: the box's own event loop then runs outside the
    // callback, and the callback goes on being called while the box is open (Qt calls none of
    // them again while it is still running). Actions handed over keep their order.
    static void RunFromEventLoop(QObject& context, std::function<void()> action);
    // Replaces the way messages are presented (a test installs a recording fake); an empty
    // presenter restores the real box. Returns the presenter it replaced.
    static Presenter SetPresenter(Presenter presenter);
};

}  // namespace brawl
