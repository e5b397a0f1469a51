/*
 * Draws a short string as ornamented serif glyphs onto a Canvas. Draw gives each character a width
 * proportional to the box height, spreads the width left over evenly between glyphs and builds a
 * Glyph for each character's box. DrawGlyph composes the character from Glyph's pieces (stems,
 * hairlines, slants, serifs, rings, balls), all placed in fractions of that box, with stroke
 * weights taken from its height. Heavy strokes get an inline cut in the ground colour when they
 * are thick enough. Characters DrawGlyph doesn't know take width 0.70 and leave their box blank.
 * Ring sets and then clears the canvas clip, so a clip set before Draw does not survive it.
 */
#include "res/generator/Lettering.h"

#include "res/generator/Shapes.h"

#include <algorithm>
#include <vector>

namespace brawl {
namespace {

// Glyph widths in units of the cap height.
double Proportion(QChar c)
{
    // Draw multiplies these by the box height: at height 20 an A is 17.2 wide.
    switch (c.unicode()) {
    case u'A':
        return 0.86;
    case u'O':
        return 0.86;
    case u'D':
        return 0.84;
    case u'H':
        return 0.86;
    case u'C':
        return 0.78;
    case u'R':
        return 0.80;
    case u'P':
        return 0.72;
    case u'E':
        return 0.70;
    case u'L':
        return 0.66;
    case u'x':
        return 0.62;
    default:
        // Every character not listed, digits or not, takes this width.
        return 0.70;  // digits
    }
}

// Draws one glyph into its own box; coordinates of the helpers are fractions of the box.
class Glyph {
public:
    Glyph(Canvas& canvas, const QRectF& box, const Rgba& ink, const Rgba& ground)
        : canvas_(canvas),
          box_(box),
          ink_(ink),
          ground_(ground),
          thick_(std::max(1.6, box.height() * 0.19)),
          thin_(std::max(0.9, box.height() * 0.06))
    {}

    QPointF P(double u, double v) const
    {
        // Fractions outside 0..1 are allowed and land outside the box, as the bowls of D, P and R
        // do.
        return {box_.left() + u * box_.width(), box_.top() + v * box_.height()};
    }

    // A thick vertical stem with a hairline cut down its middle when there is room for one.
    void Stem(double u, double v0, double v1)
    {
        const QPointF top = P(u, v0);
        const QPointF bottom = P(u, v1);
        // The stem is thick_ wide, centred on u, from v0 to v1.
        canvas_.Fill(shapes::Rect(top.x() - thick_ / 2, top.y(), thick_, bottom.y() - top.y()),
                     ink_);
        // Thick only reaches 3.5 at a box height of about 18.4; the 0.9-wide cut stops 16% of the
        // height short of each end.
        if (thick_ >= 3.5) {
            const double inset = box_.height() * 0.16;
            canvas_.Fill(shapes::Rect(top.x() - 0.45, top.y() + inset, 0.9,
                                      bottom.y() - top.y() - 2 * inset),
                         ground_);
        }
    }

    void Hair(double u0, double v0, double u1, double v1) { Line(u0, v0, u1, v1, thin_); }

    void Line(double u0, double v0, double u1, double v1, double width)
    {
        QPainterPath path(P(u0, v0));
        path.lineTo(P(u1, v1));
        // Flat caps make the line end exactly at its end points, unlike Stroke's round default.
        canvas_.Stroke(path, width, ink_, Qt::FlatCap, Qt::MiterJoin);
    }

    // A diagonal of thick weight whose ends are cut level with the top and bottom.
    void Slant(double u0, double v0, double u1, double v1, bool heavy)
    {
        // The offsets are horizontal only, so both ends stay level however steep the slant is.
        const double w = (heavy ? thick_ : thin_ * 1.3) / 2;
        const QPointF a = P(u0, v0);
        const QPointF b = P(u1, v1);
        canvas_.Fill(shapes::Polygon({a + QPointF(-w, 0), a + QPointF(w, 0), b + QPointF(w, 0),
                                      b + QPointF(-w, 0)}),
                     ink_);
    }

    // A slab serif centred at (u, v), reaching `reach` of the box width each side, bracketed
    // towards the stem above (up = false) or below (up = true) it.
    void Serif(double u, double v, double reach, bool up)
    {
        const QPointF c = P(u, v);
        const double half = reach * box_.width();
        const double slab = thin_ * 1.2;
        // With up, the slab hangs below v, so a serif at the top (v = 0) stays inside the box;
        // otherwise it sits above v.
        const double y = up ? c.y() : c.y() - slab;
        canvas_.Fill(shapes::Rect(c.x() - half, y, 2 * half, slab), ink_);
        const double bracket = box_.height() * 0.12;
        const double side = up ? y + slab : y;
        // The bracket tapers from three quarters of the slab's reach to 0.35 of the stem weight
        // over 12% of the box height.
        const double tip = up ? side + bracket : side - bracket;
        canvas_.Fill(
            shapes::Polygon({QPointF(c.x() - half * 0.75, side), QPointF(c.x() + half * 0.75, side),
                             QPointF(c.x() + thick_ * 0.35, tip),
                             QPointF(c.x() - thick_ * 0.35, tip)}),
            ink_);
        // A bead at each end of the slab: the ornament, kept inside the glyph's box.
        const double bead = slab * 0.75;
        const double beadY = up ? c.y() + bead : c.y() - bead;
        canvas_.Fill(shapes::Ellipse(c.x() - half, beadY, bead, bead), ink_);
        canvas_.Fill(shapes::Ellipse(c.x() + half, beadY, bead, bead), ink_);
    }

    // A vertical drop serif at the end of an arm.
    void Drop(double u, double v, double length)
    {
        const QPointF c = P(u, v);
        // The length is a fraction of the box height, centred on v.
        const double l = length * box_.height();
        canvas_.Fill(
            shapes::Polygon({c + QPointF(-thin_ * 0.6, -l / 2), c + QPointF(thin_ * 0.6, -l / 2),
                             c + QPointF(thin_ * 0.6, l / 2), c + QPointF(-thin_ * 0.6, l / 2)}),
            ink_);
    }

    // An oval ring, heavy at its sides and fine at top and bottom, with an inline cut, limited
    // to the part of the box right of `fromU` (for bowls that start at a stem) and with an
    // opening on the right of `gap` (for C).
    void Ring(double u0, double v0, double u1, double v1, double fromU, double gap)
    {
        const QPointF a = P(u0, v0);
        const QPointF b = P(u1, v1);
        const QPointF c = (a + b) / 2;
        const double rx = (b.x() - a.x()) / 2;
        const double ry = (b.y() - a.y()) / 2;
        QPainterPath ring = shapes::Ellipse(c.x(), c.y(), rx, ry);
        // The inner oval is smaller by thick_ across and by 1.1 thin_ up and down, so the sides
        // are heavy and the top and bottom fine; odd-even leaves only the band between the two
        // ovals.
        ring.addEllipse(c, rx - thick_, ry - thin_ * 1.1);
        ring.setFillRule(Qt::OddEvenFill);
        QPainterPath keep =
            shapes::Rect(P(fromU, 0).x(), box_.top() - 2, box_.width() + 4, box_.height() + 4);
        if (gap > 0) {
            // A wedge from the centre out past the right edge: gap 0.22 opens 0.484 ry above and
            // below the centre there.
            keep = keep.subtracted(shapes::Polygon({c, QPointF(b.x() + 2, c.y() - ry * gap * 2.2),
                                                    QPointF(b.x() + 2, c.y() + ry * gap * 2.2)}));
        }
        // This replaces any earlier clip on the canvas.
        canvas_.Clip(keep);
        canvas_.Fill(ring, ink_);
        if (thick_ >= 3.5) {
            // A band about 0.9 wide along the ring's mid-line, cut in the ground colour.
            QPainterPath inline_ =
                shapes::Ellipse(c.x(), c.y(), rx - thick_ / 2, ry - thin_ * 0.55);
            QPainterPath inner =
                shapes::Ellipse(c.x(), c.y(), rx - thick_ / 2 - 0.9, ry - thin_ * 0.55 - 0.5);
            inline_.addPath(inner);
            inline_.setFillRule(Qt::OddEvenFill);
            canvas_.Clip(
                keep.intersected(shapes::Rect(c.x() - rx, c.y() - ry * 0.55, 2 * rx, ry * 1.1)));
            canvas_.Fill(inline_, ground_);
        }
        canvas_.Unclip();
    }

    void Ball(double u, double v, double radius)
    {
        const QPointF c = P(u, v);
        // The radius is in units of the stem weight.
        canvas_.Fill(shapes::Ellipse(c.x(), c.y(), radius * thick_, radius * thick_), ink_);
    }

    double Thick() const { return thick_; }

private:
    Canvas& canvas_;
    QRectF box_;
    Rgba ink_;
    Rgba ground_;
    double thick_;
    double thin_;
};

void DrawGlyph(Glyph& g, QChar c)
{
    constexpr double kReach = 0.2;
    switch (c.unicode()) {
    case u'A':
        // The left leg is light and the right leg heavy.
        g.Slant(0.47, 0.0, 0.12, 1.0, false);
        g.Slant(0.53, 0.0, 0.86, 1.0, true);
        g.Hair(0.27, 0.64, 0.74, 0.64);
        g.Serif(0.12, 1.0, 0.13, false);
        g.Serif(0.86, 1.0, 0.15, false);
        break;
    case u'C':
        g.Ring(0.02, 0.0, 0.98, 1.0, 0.0, 0.22);
        g.Ball(0.86, 0.2, 0.42);
        g.Ball(0.86, 0.8, 0.42);
        break;
    case u'D':
        g.Stem(0.18, 0.0, 1.0);
        // The ring's left side at -0.62 is clipped off at the stem (0.18), leaving the bowl on the
        // right.
        g.Ring(-0.62, 0.0, 0.98, 1.0, 0.18, 0);
        g.Serif(0.18, 0.0, kReach, true);
        g.Serif(0.18, 1.0, kReach, false);
        break;
    case u'E':
        g.Stem(0.2, 0.0, 1.0);
        g.Hair(0.2, 0.04, 0.92, 0.04);
        g.Hair(0.2, 0.5, 0.74, 0.5);
        g.Hair(0.2, 0.96, 0.96, 0.96);
        g.Drop(0.92, 0.11, 0.18);
        g.Drop(0.74, 0.5, 0.22);
        g.Drop(0.96, 0.89, 0.18);
        g.Serif(0.2, 0.0, kReach, true);
        g.Serif(0.2, 1.0, kReach, false);
        break;
    case u'H':
        g.Stem(0.2, 0.0, 1.0);
        g.Stem(0.8, 0.0, 1.0);
        g.Hair(0.2, 0.5, 0.8, 0.5);
        for (double u : {0.2, 0.8}) {
            g.Serif(u, 0.0, 0.16, true);
            g.Serif(u, 1.0, 0.16, false);
        }
        break;
    case u'L':
        g.Stem(0.22, 0.0, 1.0);
        g.Hair(0.22, 0.96, 0.96, 0.96);
        g.Drop(0.96, 0.87, 0.22);
        g.Serif(0.22, 0.0, kReach, true);
        g.Serif(0.22, 1.0, kReach, false);
        break;
    case u'O':
    case u'0':
        g.Ring(0.04, 0.0, 0.96, 1.0, 0.0, 0);
        break;
    case u'P':
        g.Stem(0.22, 0.0, 1.0);
        g.Ring(-0.54, 0.0, 0.98, 0.56, 0.22, 0);
        g.Serif(0.22, 0.0, kReach, true);
        g.Serif(0.22, 1.0, kReach, false);
        break;
    case u'R':
        g.Stem(0.2, 0.0, 1.0);
        g.Ring(-0.5, 0.0, 0.9, 0.54, 0.2, 0);
        g.Slant(0.5, 0.52, 0.86, 1.0, true);
        g.Serif(0.2, 0.0, kReach, true);
        g.Serif(0.2, 1.0, kReach, false);
        g.Serif(0.88, 1.0, 0.12, false);
        break;
    case u'2':
        g.Ring(0.06, 0.0, 0.94, 0.56, 0.0, 0);
        g.Slant(0.82, 0.42, 0.16, 0.98, true);
        g.Hair(0.06, 0.95, 0.96, 0.95);
        g.Ball(0.15, 0.3, 0.45);
        g.Drop(0.94, 0.88, 0.2);
        break;
    case u'x':
        g.Slant(0.12, 0.0, 0.88, 1.0, true);
        g.Slant(0.88, 0.0, 0.12, 1.0, false);
        g.Serif(0.12, 0.0, 0.14, true);
        g.Serif(0.88, 0.0, 0.14, true);
        g.Serif(0.12, 1.0, 0.14, false);
        g.Serif(0.88, 1.0, 0.14, false);
        break;
    // Unknown characters still took their width and gap in Draw.
    default:
        break;
    }
}

}  // namespace

void Lettering::Draw(Canvas& canvas, QStringView text, const QRectF& box, const Rgba& ink,
                     const Rgba& ground)
{
    const double height = box.height();
    std::vector<double> widths;
    double inked = 0;
    for (QChar c : text) {
        widths.push_back(Proportion(c) * height);
        inked += widths.back();
    }
    // E.g. text "AO" in a box 100 wide and 20 high has 34.4 of glyphs, leaving a gap of 65.6; one
    // character gets no gap, and a negative gap makes glyphs overlap.
    const double gap =
        text.size() > 1 ? (box.width() - inked) / static_cast<double>(text.size() - 1) : 0;
    double x = box.left();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const double w = widths[static_cast<std::size_t>(i)];
        // A small x stands on the baseline at two thirds of the capital height.
        const QRectF glyphBox = c == u'x' ? QRectF(x, box.top() + height / 3, w, height * 2 / 3)
                                          : QRectF(x, box.top(), w, height);
        Glyph glyph(canvas, glyphBox, ink, ground);
        DrawGlyph(glyph, c);
        x += w + gap;
    }
}

}  // namespace brawl
