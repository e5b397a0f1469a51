#pragma once

#include "res/generator/Paint.h"

#include <QImage>
#include <QPainterPath>

#include <vector>

namespace brawl {

// An anti-aliased drawing surface of our own: shapes are QPainterPaths (only their geometry is
// taken from Qt), coverage is found by 4 x 4 supersampling and colours are blended in float.
// Nothing depends on Qt's paint engine, whose CPU-specific blending paths could change the
// pictures' bytes from one machine to the next.
class Canvas {
public:
    Canvas(int width, int height, Rgba ground);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Fills the path by its own fill rule, within the current clip.
    void Fill(const QPainterPath& path, const Paint& paint);
    // Strokes the path's outline with a pen of the given width.
    void Stroke(const QPainterPath& path, double width, const Paint& paint,
                Qt::PenCapStyle cap = Qt::RoundCap, Qt::PenJoinStyle join = Qt::RoundJoin);
    // Fills the path over an outline of the given width, the way inked drawings are coloured.
    void Inked(const QPainterPath& path, const Paint& paint, double outline = 2.0,
               const Rgba& ink = Rgba{0.08f, 0.06f, 0.08f, 1});
    // Limits later drawing to the inside of the path (anti-aliased), replacing any earlier clip.
    void Clip(const QPainterPath& path);
    void Unclip();

    // Straight-alpha ARGB32 picture of the canvas, channels rounded to the nearest level.
    QImage ToImage() const;

private:
    // Calls cover(x, y, fraction) for every pixel the path covers, fraction in (0, 1].
    template <typename Cover>
    void Rasterise(const QPainterPath& path, Cover cover) const;

    int width_;
    int height_;
    std::vector<Rgba> pixels_;  // premultiplied
    std::vector<float> clip_;   // empty when drawing is not clipped
};

}  // namespace brawl
