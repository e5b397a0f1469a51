#pragma once

#include <QString>

class QListWidget;
class QWidget;

namespace brawl {

// What screen readers are told about the controls. A control's accessible name says what it is
// for ("Player 1 hit points"); its accessible description says, in words, the value it shows
// ("Player 1 hit points: 575"). Readers hear of every change through Qt's accessibility events,
// which reach AT-SPI on Linux.
class Accessibility {
public:
    // Gives the program's own drawn controls their roles: pictures, rectangles and lines are
    // graphics, frames are groupings. Safe to call more than once; needs a QGuiApplication.
    static void Install();
    // Sets the words for the value `control` shows; "" when it shows none. Readers are told
    // only of a real change.
    static void Describe(QWidget& control, const QString& words);
    // Keeps the description of `list` on its newest line and announces every line added to it
    // as a new accessible child, so that a reader speaks each line as it arrives.
    static void AnnounceNewLines(QListWidget& list);
};

}  // namespace brawl
