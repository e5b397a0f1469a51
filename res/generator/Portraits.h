#pragma once

#include <QImage>

#include <vector>

namespace brawl {

// One fighter portrait: its picture name, exact size, palette size and how it is painted.
struct PortraitDesign {
    const char* name;
    int width;
    int height;
    int colours;
    QImage (*paint)();
};

// The six portraits in fighter row order.
const std::vector<PortraitDesign>& Portraits();

// Each paints its fighter at the design's size, opaque.
QImage PaintQz7r();
QImage PaintPlinthora();
QImage PaintVelmira();
QImage PaintFranticSigilTorvelQ();
QImage PaintDusktabby();
QImage PaintZestraHopple();

}
