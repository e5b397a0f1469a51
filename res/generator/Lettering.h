#pragma once

#include "res/generator/Canvas.h"

#include <QRectF>
#include <QStringView>

namespace brawl {

// Ornamental serifed capitals and digits drawn from shapes, so no font is needed: thick stems
// with a fine inline cut, hairline arms and crossbars, bracketed serifs. Knows the letters A C D
// E H L O P R, the digits 0 and 2 and a small x, which is all the pictures need.
class Lettering {
public:
    // Draws `text` into `box`, the letters spread so the first starts at the box's left edge and
    // the last ends at its right edge; capitals fill the box's height. `ground` colours the
    // inline cuts. Expects only the known characters.
    static void Draw(Canvas& canvas, QStringView text, const QRectF& box, const Rgba& ink,
                     const Rgba& ground);
};

}  // namespace brawl
