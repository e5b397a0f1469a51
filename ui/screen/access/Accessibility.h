#pragma once

#include <QString>

class QListWidget;
class QWidget;

namespace brawl {

// What screen readers are told about the program's windows, through Qt's accessibility, which
// reaches AT-SPI on Linux. A control's accessible name says what it shows in words ("Player 1
// hit points: 575"), which is what a reader reviewing the window reads; news a player must hear
// wherever the keyboard is goes through the window's Announcer. The roles and interfaces of the
// program's own controls come from AccessibleInterfaces, which the application installs.
class Accessibility {
public:
    // Sets the accessible name of `control`; readers are told only of a real change.
    static void Name(QWidget& control, const QString& words);
    // Tells readers of each line added to `list` as a new accessible child, and of a cleared
    // list, so that what a reader holds of the list stays true.
    static void FollowLines(QListWidget& list);
};

}  // namespace brawl
