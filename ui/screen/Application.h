#pragma once

#include <QApplication>

namespace brawl {

// The program's application object: the title and version facts, the window icon, and the
// rule that the program ends when, after an event has been handled, none of its windows is
// loaded (Qt's own last-window rule is off: it ignores frameless and tool windows). Fonts are
// registered when the first window is built.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
};

}  // namespace brawl
