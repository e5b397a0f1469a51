#include "ui/screen/desktop/MessageBox.h"

#include "brawl/Version.h"
#include "ui/screen/design/Fonts.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <utility>

namespace brawl {
namespace {

// The box on screen while one is open (null while none is, or while a presenter of a test's
// shows the message).
QPointer<QMessageBox>& OpenBox()
{
    static QPointer<QMessageBox> box;
    return box;
}

// A new box for a message over `owner`. Every message has a box of its own: a screen reader
// may keep what it read of a box (its description) and, seeing the same box again, say the old
// message.
QMessageBox* NewBox(QWidget* owner)
{
    auto* box = new QMessageBox(owner);
    box->setFont(Fonts::Of({}));
    box->setWindowTitle(QString::fromUtf8(version::Title));
    box->setTextFormat(Qt::PlainText);
    box->setIcon(QMessageBox::NoIcon);
    box->setStandardButtons(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    // The platform theme would name the button in the desktop's words, perhaps with a
    // mnemonic; the program's own caption is plain "OK".
    box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

// How long a window keeps the box of a message after it closes: screen readers still ask about
// a box for a moment after it closes (Orca 48 for up to a second, while it works through its
// queue of events), and each question about a box already gone is an error in the log.
constexpr std::chrono::seconds ReaderGrace{5};

// Frees the box just closed: a box without a window at once, a window's box when the readers'
// grace is over (or with its window, if that goes first).
void Retire(QWidget* owner, QMessageBox& closed)
{
    if (owner == nullptr) {
        delete &closed;
        return;
    }
    QTimer::singleShot(ReaderGrace, &closed, &QObject::deleteLater);
}

void PresentInBox(QWidget* owner, const QString& text, const QString& spokenFirst)
{
    // Followed by a guard: whatever the box's event loop runs (its owner may go), the box is
    // used and freed only while it exists.
    const QPointer<QMessageBox> box = NewBox(owner);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setText(shown);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 48 (beside Qt 6.8) reads an alert's own description, and its labels only from three
    // words up: the description makes it read "Game Over." too, after what is to be said
    // first. Orca 43 reads the labels and would say the text twice.
    box->setAccessibleDescription(spokenFirst.isEmpty() ? shown : spokenFirst + u'\n' + shown);
#else
    // Before Qt 6.8 every announcement is out before the box opens (see Announcer), and readers
    // say it first: nothing is left to say with the box.
    (void)spokenFirst;
    // Orca 43 reads a box when its window becomes active, but takes a box that opens before
    // the window under it was active again (the "Game Over." tick right after a knock-out box)
    // for the box before and says only the focused button. Then the button's description
    // carries the text; otherwise it has none, or Orca 43 would say the text twice.
    const bool underActive = owner == nullptr || owner->isActiveWindow();
    box->button(QMessageBox::Ok)->setAccessibleDescription(underActive ? QString() : shown);
#endif
    const QPointer<QMessageBox> outer = std::exchange(OpenBox(), box);
    box->exec();
    OpenBox() = outer;
    // The owner went with its box, if the box is gone.
    if (box != nullptr)
        Retire(owner, *box);
}

MessageBox::Presenter& Current()
{
    static MessageBox::Presenter presenter;
    return presenter;
}

int openCount = 0;

}  // namespace

void MessageBox::Show(QWidget* owner, const QString& text, const QString& spokenFirst)
{
    // Keep the presenter alive for the whole call even if it is replaced meanwhile.
    const Presenter presenter = Current();
    ++openCount;
    struct Closing {
        ~Closing() { --openCount; }
    } closing;
    if (presenter)
        presenter(owner, text);
    else
        PresentInBox(owner, text, spokenFirst);
}

void MessageBox::Show(QWidget* owner, const std::string& utf8Text, const QString& spokenFirst)
{
    Show(owner, QString::fromStdString(utf8Text), spokenFirst);
}

bool MessageBox::IsOpen()
{
    return openCount > 0;
}

void MessageBox::Dismiss()
{
    if (QMessageBox* box = OpenBox())
        box->accept();
}

void MessageBox::BringForward()
{
    if (QMessageBox* box = OpenBox()) {
        box->raise();
        box->activateWindow();
    }
}

void MessageBox::RunFromEventLoop(QObject& context, std::function<void()> action)
{
    QMetaObject::invokeMethod(&context, std::move(action), Qt::QueuedConnection);
}

MessageBox::Presenter MessageBox::SetPresenter(Presenter presenter)
{
    return std::exchange(Current(), std::move(presenter));
}

}  // namespace brawl
