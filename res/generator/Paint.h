#pragma once

#include <QPointF>

#include <vector>

namespace brawl {

// A colour with straight (not premultiplied) alpha, each channel 0 to 1.
struct Rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    // From 0xRRGGBB and an opacity 0 to 1.
    static Rgba Hex(unsigned rgb, float alpha = 1);
    Rgba WithAlpha(float alpha) const;
    // Straight interpolation: t = 0 gives *this, t = 1 gives other.
    Rgba Mix(const Rgba& other, float t) const;
};

// What a filled shape is coloured with: one colour, or a linear or radial gradient through
// stops given at positions 0 to 1 in rising order.
class Paint {
public:
    struct Stop {
        float at;
        Rgba colour;
    };

    Paint(Rgba colour);   // NOLINT: a colour is a paint
    Paint(unsigned rgb);  // NOLINT: 0xRRGGBB, opaque
    // Colour runs from the first stop at `from` to the last at `to`, constant beyond them.
    static Paint Linear(QPointF from, QPointF to, std::vector<Stop> stops);
    // Colour runs from the first stop at `centre` to the last at distance `radius`.
    static Paint Radial(QPointF centre, double radius, std::vector<Stop> stops);

    Rgba At(double x, double y) const;

private:
    enum class Kind {
        Solid,
        Linear,
        Radial
    };
    Paint(Kind kind, QPointF from, QPointF to, double radius, std::vector<Stop> stops);
    Rgba AlongStops(double t) const;

    Kind kind_ = Kind::Solid;
    QPointF from_;
    QPointF to_;
    double radius_ = 0;
    std::vector<Stop> stops_;
};

}  // namespace brawl
