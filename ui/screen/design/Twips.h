#pragma once

#include <QRect>
#include <QWidget>

#include <cmath>

namespace brawl {

// Positions and sizes are designed in twips, 15 to a logical pixel; fonts in points, 4 to
// every 3 logical pixels. Logical pixels scale with the display's pixel ratio, so a design
// keeps its proportions on any display and sits exactly on the designed pixel at scale 1.
inline constexpr int TwipsPerPixel = 15;

// Twips to logical pixels, rounded to the nearest pixel.
constexpr int PixelsOf(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

// The pixel size of a font of the given point size: 8.25 pt is 11 px, 15.75 pt is 21 px.
inline int FontPixelsOf(double points)
{
    return static_cast<int>(std::lround(points * 4.0 / 3.0));
}

inline QRect PixelRectOf(int left, int top, int width, int height)
{
    return {PixelsOf(left), PixelsOf(top), PixelsOf(width), PixelsOf(height)};
}

// Changes only the height of a control, in twips, keeping its other edges; a picture that
// keeps its own size is cut off at the bottom, not scaled.
inline void SetHeightInTwips(QWidget& control, int height)
{
    control.resize(control.width(), PixelsOf(height));
}

}  // namespace brawl
