#include "ui/screen/MessageBox.h"

#include "brawl/Version.h"
#include "ui/screen/Fonts.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace brawl {
namespace {

void PresentInBox(QWidget* owner, const QString& text)
{
    QMessageBox box(owner);
    box.setFont(Fonts::Of({}));
    box.setWindowTitle(QString::fromUtf8(version::Title));
    box.setTextFormat(Qt::PlainText);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(shown);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    // The platform theme would name the button in the desktop's words, perhaps with a
    // mnemonic; the program's own caption is plain "OK".
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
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

MessageBox::Presenter MessageBox::SetPresenter(Presenter presenter)
{
    return std::exchange(Current(), std::move(presenter));
}

}  // namespace brawl
