#pragma once

#include "ui/screen/design/ControlTable.h"

#include <QColor>
#include <QPalette>

#include <cstdint>

class QObject;
class QWidget;

namespace brawl {

class Placement;

// Makes the controls of a window from the rows of its control table, with one builder for each
// kind of control (a table that must hold every kind, each at its own index, or the build fails).
class ControlBuilder {
public:
    // Makes the control of `row` in `parent` (the window, or the frame that holds it), where
    // `placement` puts it; a timer belongs to `window`. A widget comes with what every kind takes
    // from its row alike: name, accessible name, tool tip, focus, the disabled and hidden flags.
    static QObject* Build(const ControlRow& row, QWidget& window, QWidget& parent,
                          const Placement& placement);
    // The colour `rgb` of a table row, or the application palette's `unset` role where the row
    // leaves it at DefaultColour.
    static QColor Colour(std::uint32_t rgb, QPalette::ColorRole unset);
};

}  // namespace brawl
