#include "ui/screen/desktop/MessageBox.h"

#include "brawl/Version.h"
#include "ui/screen/design/Fonts.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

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

void PresentInBox(QWidget* owner, const QString& text)
{
    // On the heap and followed by a guard, never on the stack: the box is a child of its
    // owner, and whatever its event loop runs, it is freed exactly once.
    const QPointer<QMessageBox> box = new QMessageBox(owner);
    box->setFont(Fonts::Of({}));
    box->setWindowTitle(QString::fromUtf8(version::Title));
    box->setTextFormat(Qt::PlainText);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setText(shown);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 48 (beside Qt 6.8) reads an alert's own description, and its labels only from three
    // words up: the description makes it read "Game Over." too. Orca 43 reads the labels and
    // would say the text twice.
    box->setAccessibleDescription(shown);
#endif
    box->setIcon(QMessageBox::NoIcon);
    box->setStandardButtons(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    // The platform theme would name the button in the desktop's words, perhaps with a
    // mnemonic; the program's own caption is plain "OK".
    box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Orca 43 reads a box when its window becomes active, but takes a box that opens before the
    // window under it was active again (the "Game Over." tick right after a knock-out box) for
    // the box before and says only the focused button. The button's description carries the
    // text there too; when the whole box is read, the text is said a second time.
    box->button(QMessageBox::Ok)->setAccessibleDescription(shown);
#endif
    box->setWindowModality(Qt::ApplicationModal);
    const QPointer<QMessageBox> outer = std::exchange(OpenBox(), box);
    box->exec();
    OpenBox() = outer;
    delete box;
}

MessageBox::Presenter& Current()
{
    static MessageBox::Presenter presenter;
    return presenter;
}

int openCount = 0;

}  // namespace

void MessageBox::Show(QWidget* owner, const QString& text)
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
        PresentInBox(owner, text);
}

void MessageBox::Show(QWidget* owner, const std::string& utf8Text)
{
    Show(owner, QString::fromStdString(utf8Text));
}

bool MessageBox::IsOpen()
{
    return openCount > 0;
}

void MessageBox::BringForward()
{
    if (QMessageBox* box = OpenBox()) {
        box->raise();
        box->activateWindow();
    }
}

MessageBox::Presenter MessageBox::SetPresenter(Presenter presenter)
{
    return std::exchange(Current(), std::move(presenter));
}

}  // namespace brawl
