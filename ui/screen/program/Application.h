#pragma once

#include <QApplication>

namespace brawl {

// The program's application object: the title and version facts, the window icon (given once
// the first window has drawn, see FirstPaint), and the rule that the program ends when, after
// an event has been handled, none of its windows is loaded (Qt's own last-window rule is off:
// it ignores frameless and tool windows). Its windows look the same on every desktop: the
// classic style, the classic light colours and a bundled default font, whatever style, colours
// and fonts the desktop would give them; screen readers see its controls through
// AccessibleInterfaces.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

private:
    void TakeNothingFromTheDesktop();
};

}  // namespace brawl
