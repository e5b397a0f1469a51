// Shows a focusable window that prints each key press as "vk=<code> text=<text>" and a
// borderless window kept out of the task bar, for the driver script to press keys on and
// read window states from. Prints "<name> <window id>" for each window once both are shown.
// F5 hides the borderless window, F6 shows it again, Esc ends the program.
#include "ui/screen/desktop/TaskbarHint.h"
#include "ui/screen/desktop/VirtualKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <iostream>
#include <string>

namespace {

// The text with control characters written as \xNN, so that each press stays one line.
std::string Printable(const QString& text)
{
    std::string printable;
    for (const QChar c : text) {
        if (c.unicode() < 0x20)
            printable += QString::asprintf("\\x%02x", c.unicode()).toStdString();
        else
            printable += QString(c).toStdString();
    }
    return printable;
}

class KeyEcho final : public QWidget {
public:
    explicit KeyEcho(QWidget& other)
        : other_(other)
    {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->isAutoRepeat())
            return;
        std::cout << "vk=" << brawl::VirtualKeyOf(*event) << " text=" << Printable(event->text())
                  << std::endl;
        switch (event->key()) {
        case Qt::Key_F5:
            other_.hide();
            break;
        case Qt::Key_F6:
            other_.show();
            break;
        case Qt::Key_Escape:
            QApplication::quit();
            break;
        default:
            break;
        }
    }

private:
    QWidget& other_;
};

void Report(const char* name, const QWidget& window)
{
    std::cout << name << ' ' << window.winId() << std::endl;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    QWidget borderless(nullptr, Qt::Window | Qt::FramelessWindowHint);
    borderless.setGeometry(400, 100, 200, 100);
    brawl::KeepOutOfTaskbar(borderless);

    KeyEcho echo(borderless);
    echo.setFocusPolicy(Qt::StrongFocus);
    echo.setGeometry(100, 100, 200, 100);

    borderless.show();
    echo.show();
    Report("echo", echo);
    Report("borderless", borderless);
    return QApplication::exec();
}
