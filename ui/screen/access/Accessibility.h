#pragma once

#include <QString>

class QListWidget;
class QWidget;

namespace brawl {

// What screen readers are told about the program's windows, through Qt's accessibility, which
// reaches AT-SPI on Linux. Each window is read as its controls less the decorative ones (see
// ContainerAccessible); a control's accessible name says what it shows in words ("Player 1 hit
// points: 575"), which is what a reader reviewing the window reads; news a player must hear
// wherever the keyboard is goes through the window's Announcer.
class Accessibility {
public:
    // Gives the program's own controls their roles and interfaces: windows and frames leave
    // out their decorative controls, choosers are combo boxes named for their purpose,
    // rectangles are readouts (static text), pictures and lines graphics, the announcer a
    // status bar of notifications. Safe to call more than once; needs the application object
    // (a factory installed before it is never asked).
    static void Install();
    // Sets the accessible name of `control`; readers are told only of a real change.
    static void Name(QWidget& control, const QString& words);
    // Tells readers of each line added to `list` as a new accessible child, and of a cleared
    // list, so that what a reader holds of the list stays true.
    static void FollowLines(QListWidget& list);
};

}  // namespace brawl
