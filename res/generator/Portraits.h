#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace brawl {

// One fighter portrait: the name its picture is stored under, exact size, palette size and how
// it is painted.
struct PortraitDesign {
    QString name;
    int width;
    int height;
    int colours;
    QImage (*paint)();
};

// The portraits of PortraitNames (data/PortraitKey.h), in its order.
const std::vector<PortraitDesign>& Portraits();

// Each paints its fighter at the design's size, opaque.
QImage PaintQz7r();
QImage PaintPlinthora();
QImage PaintVelmira();
QImage PaintFranticSigilTorvelQ();
QImage PaintDusktabby();
QImage PaintZestraHopple();

}  // namespace brawl
