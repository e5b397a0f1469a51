#pragma once

#include <QPainterPath>
#include <QPointF>

#include <initializer_list>

// Path builders for drawing pictures by code.
namespace brawl::shapes {

QPainterPath Ellipse(double cx, double cy, double rx, double ry);
// An ellipse turned by `degrees` about its centre.
QPainterPath Ellipse(double cx, double cy, double rx, double ry, double degrees);
QPainterPath Rect(double x, double y, double width, double height);
QPainterPath RoundRect(double x, double y, double width, double height, double radius);
// Straight segments through the points, closed.
QPainterPath Polygon(std::initializer_list<QPointF> points);
// A smooth curve through every point (Catmull-Rom), closed into a blob or left open as a line.
QPainterPath Smooth(std::initializer_list<QPointF> points, bool closed = true);
// A tapering brush stroke along a smooth line: `startWidth` at the first point, `endWidth` at
// the last.
QPainterPath Taper(std::initializer_list<QPointF> points, double startWidth, double endWidth);
// A star of `points` spikes between the two radii, first spike pointing up.
QPainterPath Star(double cx, double cy, double outer, double inner, int points);
// The path turned by `degrees` about (cx, cy).
QPainterPath Turned(const QPainterPath& path, double cx, double cy, double degrees);

}  // namespace brawl::shapes
