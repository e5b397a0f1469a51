/*
 * Colour arithmetic and gradient sampling for filled shapes. Rgba converts and blends colours.
 * Paint::At turns a point into a position along the stops, and AlongStops turns that position into
 * a colour by blending the two stops around it.
 */
#include "res/generator/Paint.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brawl {

Rgba Rgba::Hex(unsigned rgb, float alpha)
{
    // Each byte is scaled by 1/255, so 0xFF gives 1 and 0x80 gives about 0.502.
    return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
            static_cast<float>(rgb & 0xFFu) / 255.0f, alpha};
}

Rgba Rgba::WithAlpha(float alpha) const
{
    return {r, g, b, alpha};
}

Rgba Rgba::Mix(const Rgba& other, float t) const
{
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
            a + (other.a - a) * t};
}

Paint::Paint(Rgba colour)
    : stops_{{0, colour}}
{}

Paint::Paint(unsigned rgb)
    : Paint(Rgba::Hex(rgb))
{}

Paint::Paint(Kind kind, QPointF from, QPointF to, double radius, std::vector<Stop> stops)
    : kind_(kind),
      from_(from),
      to_(to),
      radius_(radius),
      stops_(std::move(stops))
{}

Paint Paint::Linear(QPointF from, QPointF to, std::vector<Stop> stops)
{
    return Paint(Kind::Linear, from, to, 0, std::move(stops));
}

Paint Paint::Radial(QPointF centre, double radius, std::vector<Stop> stops)
{
    return Paint(Kind::Radial, centre, centre, radius, std::move(stops));
}

Rgba Paint::At(double x, double y) const
{
    switch (kind_) {
    case Kind::Solid:
        return stops_.front().colour;
    case Kind::Linear: {
        const double dx = to_.x() - from_.x();
        const double dy = to_.y() - from_.y();
        const double length2 = dx * dx + dy * dy;
        // Projects the point onto the from-to line: from (0,0) to (10,0), the point (5,3) gives t
        // = 0.5. A zero-length line gives t = 0, which is the first stop's colour.
        const double t = length2 > 0 ? ((x - from_.x()) * dx + (y - from_.y()) * dy) / length2 : 0;
        return AlongStops(t);
    }
    case Kind::Radial:
        // Distance over radius, so a point half the radius from the centre reads the stops at 0.5.
        return AlongStops(std::hypot(x - from_.x(), y - from_.y()) / radius_);
    }
    return stops_.front().colour;
}

Rgba Paint::AlongStops(double t) const
{
    if (t <= stops_.front().at) {
        return stops_.front().colour;
    }
    for (std::size_t i = 1; i < stops_.size(); ++i) {
        if (t <= stops_[i].at) {
            const Stop& lower = stops_[i - 1];
            const Stop& upper = stops_[i];
            const double span = upper.at - lower.at;
            // Two stops at the same position have a zero span, and f = 1 then takes the upper
            // colour, giving a hard edge. With stops at 0 and 1, t = 0.25 mixes a quarter of the
            // way towards the upper colour.
            const auto f = static_cast<float>(span > 0 ? (t - lower.at) / span : 1);
            return lower.colour.Mix(upper.colour, f);
        }
    }
    return stops_.back().colour;
}

}  // namespace brawl
