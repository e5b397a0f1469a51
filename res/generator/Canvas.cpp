/*
 * Turns QPainterPath geometry into per-pixel coverage by scanline supersampling and blends paint
 * into a premultiplied float buffer. Rasterise flattens the path into edges, counts 4 x 4 sample
 * hits per pixel row by row and passes each covered pixel's fraction to a callback. Fill blends
 * paint through that callback. Clip stores the fraction as a per-pixel weight that scales every
 * later Fill until Unclip or the next Clip, and Stroke and Inked reduce to fills. ToImage converts
 * the buffer back to straight 8-bit ARGB.
 */
#include "res/generator/Canvas.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace brawl {
namespace {

// Four samples per axis make 16 per pixel, so every coverage fraction is a multiple of 1/16.
constexpr int kSamples = 4;  // per pixel along each axis

struct Edge {
    double x0, y0, x1, y1;
    // +1 for an edge running down the canvas (y growing), -1 for one running up; summed over
    // crossings it gives the winding number.
    int direction;
};

int ToLevel(float value)
{
    // E.g. 0.5 gives 127.5, which rounds to 128; values outside 0..1 clamp to 0 or 255.
    return std::clamp(static_cast<int>(std::lround(value * 255.0f)), 0, 255);
}

}  // namespace

Canvas::Canvas(int width, int height, Rgba ground)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
              Rgba{ground.r * ground.a, ground.g * ground.a, ground.b * ground.a, ground.a})
{}

template <typename Cover>
void Canvas::Rasterise(const QPainterPath& path, Cover cover) const
{
    std::vector<Edge> edges;
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        for (qsizetype i = 0; i < polygon.size(); ++i) {
            const QPointF a = polygon[i];
            // The index wraps so each subpath is closed; if the polygon already repeats its first
            // point, that closing edge has equal ends and the next test drops it.
            const QPointF b = polygon[(i + 1) % polygon.size()];
            // A horizontal edge never straddles a sample row and would divide by zero in the
            // crossing formula.
            if (a.y() != b.y()) {
                edges.push_back({a.x(), a.y(), b.x(), b.y(), b.y() > a.y() ? 1 : -1});
            }
        }
    }
    if (edges.empty()) {
        return;
    }
    const QRectF bounds = path.boundingRect();
    const int top = std::max(0, static_cast<int>(std::floor(bounds.top())));
    // The +1 and the clamps keep the scan inside the canvas, so parts of the path off the canvas
    // are never visited.
    const int bottom = std::min(height_, static_cast<int>(std::ceil(bounds.bottom())) + 1);
    const int left = std::max(0, static_cast<int>(std::floor(bounds.left())));
    const int right = std::min(width_, static_cast<int>(std::ceil(bounds.right())) + 1);
    if (left >= right) {
        return;
    }
    const bool winding = path.fillRule() == Qt::WindingFill;
    std::vector<int> counts(static_cast<std::size_t>(right - left));
    std::vector<std::pair<double, int>> crossings;
    for (int y = top; y < bottom; ++y) {
        std::fill(counts.begin(), counts.end(), 0);
        bool any = false;
        for (int k = 0; k < kSamples; ++k) {
            const double sy = y + (k + 0.5) / kSamples;
            crossings.clear();
            for (const Edge& e : edges) {
                const double low = std::min(e.y0, e.y1);
                const double high = std::max(e.y0, e.y1);
                // The half-open range counts a vertex shared by two edges once, not twice.
                if (sy >= low && sy < high) {
                    const double x = e.x0 + (sy - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0);
                    crossings.emplace_back(x, e.direction);
                }
            }
            std::sort(crossings.begin(), crossings.end());
            int inside = 0;
            // The span from crossing i to i + 1 is filled when the running count after crossing i
            // is non-zero (winding) or odd (odd-even); the last crossing opens no span.
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                inside += winding ? crossings[i].second : 1;
                const bool filled = winding ? inside != 0 : (inside % 2) != 0;
                if (!filled) {
                    continue;
                }
                // Sample columns whose centres lie in [xa, xb).
                const double xa = crossings[i].first * kSamples - 0.5;
                // E.g. a span from x = 2.0 to 3.0 gives xa = 7.5 and xb = 11.5, so sample columns
                // 8 to 11, all four in pixel 2.
                const double xb = crossings[i + 1].first * kSamples - 0.5;
                const int first = std::max(left * kSamples, static_cast<int>(std::ceil(xa)));
                const int last = std::min(right * kSamples, static_cast<int>(std::ceil(xb)));
                for (int j = first; j < last; ++j) {
                    // Sample column j belongs to pixel j / 4; first is never below left * 4, so
                    // the index stays in range.
                    ++counts[static_cast<std::size_t>(j / kSamples - left)];
                    any = true;
                }
            }
        }
        if (!any) {
            continue;
        }
        for (int x = left; x < right; ++x) {
            const int count = counts[static_cast<std::size_t>(x - left)];
            if (count > 0) {
                cover(x, y, static_cast<float>(count) / (kSamples * kSamples));
            }
        }
    }
}

void Canvas::Fill(const QPainterPath& path, const Paint& paint)
{
    Rasterise(path, [&](int x, int y, float fraction) {
        const auto index = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                           static_cast<std::size_t>(x);
        if (!clip_.empty()) {
            fraction *= clip_[index];
            if (fraction <= 0) {
                return;
            }
        }
        const Rgba colour = paint.At(x + 0.5, y + 0.5);
        const float alpha = colour.a * fraction;
        Rgba& pixel = pixels_[index];
        // Source-over in premultiplied form, with the paint channels scaled by the combined alpha:
        // red at alpha 1 and fraction 0.25 over opaque white gives r = 1, g = b = 0.75, a = 1.
        pixel.r = colour.r * alpha + pixel.r * (1 - alpha);
        pixel.g = colour.g * alpha + pixel.g * (1 - alpha);
        pixel.b = colour.b * alpha + pixel.b * (1 - alpha);
        pixel.a = alpha + pixel.a * (1 - alpha);
    });
}

void Canvas::Stroke(const QPainterPath& path, double width, const Paint& paint, Qt::PenCapStyle cap,
                    Qt::PenJoinStyle join)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(join);
    QPainterPath outline = stroker.createStroke(path);
    // The stroker's outline overlaps itself at joins and tight turns; a winding fill covers those
    // overlaps where odd-even would leave holes.
    outline.setFillRule(Qt::WindingFill);
    Fill(outline, paint);
}

void Canvas::Inked(const QPainterPath& path, const Paint& paint, double outline, const Rgba& ink)
{
    // The ink goes first at twice the outline width; the fill then covers its inner half, leaving
    // `outline` of ink outside the shape's edge.
    Stroke(path, outline * 2, ink);
    Fill(path, paint);
}

void Canvas::Clip(const QPainterPath& path)
{
    // Pixels the path misses keep 0 and so take no part in any later fill.
    clip_.assign(pixels_.size(), 0);
    Rasterise(path, [&](int x, int y, float fraction) {
        clip_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
              static_cast<std::size_t>(x)] = fraction;
    });
}

void Canvas::Unclip()
{
    clip_.clear();
}

QImage Canvas::ToImage() const
{
    QImage image(width_, height_, QImage::Format_ARGB32);
    for (int y = 0; y < height_; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width_; ++x) {
            const Rgba& p = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                    static_cast<std::size_t>(x)];
            const float a = p.a;
            // Fully transparent pixels come out black instead of dividing by zero.
            const float unmultiply = a > 0 ? 1 / a : 0;
            line[x] = qRgba(ToLevel(p.r * unmultiply), ToLevel(p.g * unmultiply),
                            ToLevel(p.b * unmultiply), ToLevel(a));
        }
    }
    return image;
}

}  // namespace brawl
