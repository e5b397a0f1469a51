#pragma once

#include "ui/screen/design/ControlTable.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace brawl {

// Where a window built from a FormDesign lies and where it puts its controls, in logical pixels
// at scale 1 (a higher display scale multiplies them all). Form builds its windows by these
// rules, and tools that must know where a control is on screen read them from here.
class Placement {
public:
    // `design` and its control table must outlive the placement.
    explicit Placement(const FormDesign& design);

    // The width of the border the window paints around its client area (0: none).
    int Border() const;
    // The window's size: its client area and the border around it.
    QSize WindowSize() const;
    // Where the client area of a control's parent starts within that parent: inside the
    // border for the window, at the corner for a frame.
    QPoint Origin(const ControlRow& row) const;
    // A control's rectangle within its parent (the window, or the frame that holds it). Not for
    // lines, whose four numbers are two ends, nor for timers, which have no place.
    QRect InParent(const ControlRow& row) const;
    // A control's rectangle within the window, through the frame that holds it; the same
    // exceptions as InParent. A row naming a frame that is not in the table is placed as if in
    // the window.
    QRect InWindow(const ControlRow& row) const;

private:
    const FormDesign& design_;
    int border_;
};

}  // namespace brawl
