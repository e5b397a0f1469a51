/*
 * Builds QPainterPath outlines for the drawing code. Plain shapes come from Qt's own path calls.
 * Smooth curves pass through given points using Spline and At, tapered strokes offset such a curve
 * to both sides, stars are built from their corners, and Turned rotates about a point.
 */
#include "res/generator/Shapes.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace brawl::shapes {
namespace {

QPointF At(const std::vector<QPointF>& p, std::ptrdiff_t i, bool closed)
{
    const auto n = static_cast<std::ptrdiff_t>(p.size());
    if (closed) {
        // Closed curves wrap the index: with 4 points, -1 reads point 3 and 5 reads point 1. Open
        // curves clamp instead, so the end points repeat.
        return p[static_cast<std::size_t>((i % n + n) % n)];
    }
    return p[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, n - 1))];
}

// Catmull-Rom spline through the points as cubic Bezier segments.
QPainterPath Spline(const std::vector<QPointF>& p, bool closed)
{
    QPainterPath path;
    if (p.empty()) {
        return path;
    }
    path.moveTo(p.front());
    const auto n = static_cast<std::ptrdiff_t>(p.size());
    // A closed curve has one more segment, from the last point back to the first.
    const std::ptrdiff_t segments = closed ? n : n - 1;
    for (std::ptrdiff_t i = 0; i < segments; ++i) {
        const QPointF p0 = At(p, i - 1, closed);
        const QPointF p1 = At(p, i, closed);
        const QPointF p2 = At(p, i + 1, closed);
        const QPointF p3 = At(p, i + 2, closed);
        // Tangents (p2 - p0) / 2 become Bezier control points a third of that away, so the curve
        // passes through every given point.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (closed) {
        path.closeSubpath();
    }
    return path;
}

}  // namespace

QPainterPath Ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath Ellipse(double cx, double cy, double rx, double ry, double degrees)
{
    return Turned(Ellipse(cx, cy, rx, ry), cx, cy, degrees);
}

QPainterPath Rect(double x, double y, double width, double height)
{
    QPainterPath path;
    path.addRect(x, y, width, height);
    return path;
}

QPainterPath RoundRect(double x, double y, double width, double height, double radius)
{
    QPainterPath path;
    path.addRoundedRect(x, y, width, height, radius, radius);
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath Smooth(std::initializer_list<QPointF> points, bool closed)
{
    return Spline(std::vector<QPointF>(points), closed);
}

QPainterPath Taper(std::initializer_list<QPointF> points, double startWidth, double endWidth)
{
    const QPainterPath spine = Spline(std::vector<QPointF>(points), false);
    constexpr int kSteps = 24;
    std::vector<QPointF> leftSide;
    std::vector<QPointF> rightSide;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        // Positions are shares of the path's length rather than of its segments, so the 25 samples
        // spread evenly.
        const QPointF point = spine.pointAtPercent(t);
        const double angle = spine.angleAtPercent(t) * std::numbers::pi / 180.0;
        // Qt measures the angle anticlockwise from three o'clock with y pointing down, so the
        // tangent is (cos, -sin) and this vector is perpendicular to it.
        const QPointF normal(-std::sin(angle), -std::cos(angle));
        // The width changes linearly: from 4 down to 0, the half-width halfway along is 1.
        const double half = (startWidth + (endWidth - startWidth) * t) / 2;
        leftSide.push_back(point + normal * half);
        rightSide.push_back(point - normal * half);
    }
    QPainterPath path;
    path.moveTo(leftSide.front());
    for (std::size_t i = 1; i < leftSide.size(); ++i) {
        path.lineTo(leftSide[i]);
    }
    // Out along one side and back along the other, reversed, makes one closed outline. Winding
    // fill keeps it filled where a sharp bend makes the outline cross itself.
    for (auto it = rightSide.rbegin(); it != rightSide.rend(); ++it) {
        path.lineTo(*it);
    }
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath Star(double cx, double cy, double outer, double inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        // 2 * points corners alternate between outer and inner, starting straight up; 5 points
        // gives ten corners 36 degrees apart.
        const double angle = std::numbers::pi * i / points - std::numbers::pi / 2;
        const double r = (i % 2 == 0) ? outer : inner;
        const QPointF p(cx + r * std::cos(angle), cy + r * std::sin(angle));
        if (i == 0) {
            path.moveTo(p);
        } else {
            path.lineTo(p);
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath Turned(const QPainterPath& path, double cx, double cy, double degrees)
{
    QTransform turn;
    // The last translate applies to points first, so they move to the origin, turn and move back,
    // making the turn about (cx, cy).
    turn.translate(cx, cy);
    turn.rotate(degrees);
    turn.translate(-cx, -cy);
    return turn.map(path);
}

}  // namespace brawl::shapes
