#pragma once

#include "ui/ControlTable.h"

#include <QFont>

namespace brawl {

// The fonts of the windows. The bundled Liberation Sans and Liberation Sans Narrow are
// registered on the first request, so a program pays for them only when it builds a window,
// and they stand in for "Arial", "Arial Narrow" and "Arial Black" so that text wraps and cuts
// off where the design expects on every system.
class Fonts {
public:
    // The font of a control table row: a pixel size of round(points * 4 / 3), so text scales
    // with the display exactly as the controls do. No family: the application's default font.
    static QFont Of(const FontDesign& design);
    // Registers the bundled fonts and the substitutions once; later calls do nothing.
    static void Register();
};

}  // namespace brawl
