// The floor of a key press's cost: a minimal Qt Widgets window whose one label, of fixed
// geometry, shows a new text on each key press, so that a press costs what Qt needs to take a
// key and draw a changed line of text, and nothing of the game's. Built with the same compiler
// flags as the game.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

namespace {

class Window : public QWidget {
public:
    Window()
        : label_(this)
    {
        setWindowTitle(QStringLiteral("One label"));
        setFixedSize(620, 449);
        label_.setGeometry(16, 304, 601, 49);
        label_.setText(QStringLiteral("No key yet"));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++presses_;
        label_.setText(QStringLiteral("Key %1 pressed, press %2").arg(event->text()).arg(presses_));
    }

private:
    QLabel label_;
    int presses_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window window;
    window.show();
    return QApplication::exec();
}
