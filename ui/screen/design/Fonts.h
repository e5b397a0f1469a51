#pragma once

#include "ui/screen/design/ControlTable.h"

#include <QFont>

namespace brawl {

// The fonts of the windows. The bundled Liberation Sans and Liberation Sans Narrow stand in
// for "Arial", "Arial Narrow" and "Arial Black", so that text wraps and cuts off where the
// design expects on every system. A bundled face is registered the first time a font asks for
// it and only if the system lacks it, so a program pays only for the faces it shows.
class Fonts {
public:
    // The font of a control table row: a pixel size of round(points * 4 / 3), so text scales
    // with the display exactly as the controls do. No family: the application's default font
    // (WindowDefault), its face made available here.
    static QFont Of(const FontDesign& design);
    // The windows' default user-interface font, the same on every desktop: Liberation Sans
    // Narrow at 12 pixels. Of the bundled faces and sizes, it comes closest to the classic
    // 8-point default font's text metrics (13 pixels a line, an ascent of 11 and letters about
    // 5.8 pixels wide on average): ascent 11, line 14, letters 5.7 wide. Its face is not
    // registered here but by the first Of({}) that asks for it, so that a program whose first
    // window shows no text in it (the splash) does not pay for it at start.
    static QFont WindowDefault();
};

}  // namespace brawl
