/*
 * Paints one portrait onto a 200 by 289 Canvas through a fixed series of Fill, Stroke and Inked
 * calls on paths from the shapes builders, then returns it as a QImage. Shapes go down back to
 * front: wall and window, framed sketches, body and scarf, head, face, beret, and last the
 * sketchbook and drawing paw. The head outline is kept in a variable so it can be drawn and also
 * serve as the clip for the stripes and muzzle, which must stay between that Clip and its Unclip.
 */
#include "res/generator/Portraits.h"

#include "res/generator/Canvas.h"
#include "res/generator/Shapes.h"

#include <array>

// clang-format off
namespace brawl {

// A tabby cat-person artist at dusk: striped fur, a beret between the ears, a paint-smudged
// smock, a sketchbook open on a drawing and a pencil at work; framed sketches on the studio
// wall and an evening window behind.
QImage PaintDusktabby()
{
    using namespace shapes;
    Canvas c(200, 289, Rgba::Hex(0x3A2E3A));
    c.Fill(Rect(0, 0, 200, 289), Paint::Linear({0, 0}, {0, 289}, {{0, Rgba::Hex(0x5A4658)}, {1, Rgba::Hex(0x2E2430)}}));
    // Evening window.
    c.Inked(Rect(120, 14, 70, 96), Paint::Linear({0, 14}, {0, 110}, {{0, Rgba::Hex(0x3A2A6A)},
                                                                      {0.6f, Rgba::Hex(0xE0708A)},
                                                                      {1, Rgba::Hex(0xFFB060)}}),
            2.5, Rgba::Hex(0x2A1E24));
    c.Fill(Ellipse(168, 92, 12, 12), Rgba::Hex(0xFFE0A0, 0.9f));
    // The pane runs x 120 to 190 and y 14 to 110, so a 3-wide bar from 153.5 is centred on x 155,
    // and the crossbar at y 60 lands near the middle.
    c.Fill(Rect(153.5, 14, 3, 96), Rgba::Hex(0x2A1E24));
    c.Fill(Rect(120, 60, 70, 3), Rgba::Hex(0x2A1E24));
    // Framed sketches.
    c.Inked(Rect(10, 20, 40, 32), Rgba::Hex(0xF2EAD8), 2, Rgba::Hex(0x6A4A2A));
    // Passing false leaves the curve open, so it is stroked as a zigzag sketch line inside the
    // first frame instead of closing into a blob.
    c.Stroke(Smooth({{14, 46}, {22, 32}, {30, 42}, {38, 28}, {46, 46}}, false), 1, Rgba::Hex(0x5A5060));
    c.Inked(Rect(16, 64, 28, 36), Rgba::Hex(0xF2EAD8), 2, Rgba::Hex(0x6A4A2A));
    c.Stroke(Ellipse(30, 80, 7, 9), 1, Rgba::Hex(0x5A5060));

    const Paint fur = Paint::Radial({96, 84}, 100, {{0, Rgba::Hex(0xB8A08A)}, {1, Rgba::Hex(0x6E5A4A)}});
    const Rgba stripe = Rgba::Hex(0x46362C);
    const Rgba cream = Rgba::Hex(0xF2E6D2);
    const Rgba ink = Rgba::Hex(0x1E1614);

    // Body in a smock with paint smudges, a scarf at the neck.
    c.Inked(Smooth({{20, 300}, {26, 200}, {50, 166}, {100, 154}, {150, 166}, {174, 200}, {180, 300}}),
            Paint::Linear({40, 160}, {160, 289}, {{0, Rgba::Hex(0x5C7AA6)}, {1, Rgba::Hex(0x33486E)}}), 2);
    // Each entry packs x, y, horizontal radius and a colour into four doubles. Casting the colour
    // back to unsigned is exact, since six hex digits fit well within a double's integer range.
    for (const auto& smudge : {std::array<double, 4>{58, 220, 6, 0xE84A3A}, std::array<double, 4>{140, 240, 5, 0xF2C23A},
                               std::array<double, 4>{120, 200, 4, 0x4AC26A}}) {
        c.Fill(Ellipse(smudge[0], smudge[1], smudge[2], smudge[2] * 0.7), Rgba::Hex(static_cast<unsigned>(smudge[3])));
    }
    c.Inked(Smooth({{70, 150}, {100, 164}, {132, 150}, {132, 166}, {100, 178}, {70, 166}}), Rgba::Hex(0xC8502A), 1.5);
    c.Inked(Taper({{120, 170}, {128, 196}, {122, 214}}, 12, 9), Rgba::Hex(0xC8502A), 1.4);

    // Head: ears, a round furry face with cheek tufts, tabby stripes.
    for (int side : {-1, 1}) {
        // The ears sit at x 60 and 140. Multiplying each offset by side mirrors the triangle, so
        // the tips land at (54, 8) and (146, 8).
        const double ex = 100 + side * 40;
        c.Inked(Polygon({{ex - side * 22, 58}, {ex + side * 6, 8}, {ex + side * 14, 70}}), fur, 1.8);
        c.Fill(Polygon({{ex - side * 12, 56}, {ex + side * 5, 20}, {ex + side * 9, 62}}), Rgba::Hex(0xE8A0A0));
    }
    const QPainterPath head = Smooth({{100, 40}, {134, 48}, {150, 80}, {156, 110}, {140, 118}, {146, 128},
                                      {124, 140}, {100, 146}, {76, 140}, {54, 128}, {60, 118}, {44, 110},
                                      {50, 80}, {66, 48}});
    c.Inked(head, fur, 1.8);
    // The stripes are held inside the head by this clip. The cheek stripes start at x 42 and 158,
    // past the outline's side points at 44 and 156.
    c.Clip(head);
    c.Fill(Taper({{84, 44}, {88, 60}, {94, 66}}, 6, 2), stripe);
    c.Fill(Taper({{100, 40}, {100, 58}, {100, 66}}, 7, 2), stripe);
    c.Fill(Taper({{116, 44}, {112, 60}, {106, 66}}, 6, 2), stripe);
    for (int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
            const double y = 92 + i * 9;
            // Three stripes per cheek at y 92, 101 and 110, each narrowing from 5 at the outer
            // edge to 1 toward the nose.
            c.Fill(Taper({{100 + side * 58.0, y}, {100 + side * 44.0, y + 2}, {100 + side * 36.0, y + 1}}, 5, 1), stripe);
        }
    }
    c.Fill(Ellipse(100, 122, 30, 22), cream); // muzzle
    c.Unclip();
    // Big green eyes with slit pupils.
    for (int side : {-1, 1}) {
        const double ex = 100 + side * 20;
        c.Inked(Ellipse(ex, 90, 11, 10), Paint::Radial({ex, 92}, 11, {{0, Rgba::Hex(0xC8F06A)}, {1, Rgba::Hex(0x3E9A3A)}}), 1.5);
        c.Fill(Ellipse(ex, 90, 2.4, 8), ink);
        c.Fill(Ellipse(ex + 3.5, 86, 2.2, 2.2), Rgba::Hex(0xFFFFFF));
        c.Stroke(Smooth({{ex - side * 12, 80}, {ex, 76}, {ex + side * 12, 82}}, false), 1.8, stripe);
    }
    // Nose, mouth and whiskers.
    c.Inked(Polygon({{94, 110}, {106, 110}, {100, 117}}), Rgba::Hex(0xE07A8A), 1);
    c.Stroke(Smooth({{100, 117}, {100, 122}}, false), 1.2, ink);
    c.Stroke(Smooth({{91, 123}, {95.5, 127}, {100, 122}, {104.5, 127}, {109, 123}}, false), 1.3, ink);
    for (int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
            // Whiskers fan out: they start at y 118, 122 and 126 beside the muzzle and end at x 34
            // or 166 on y 110, 122 and 134.
            c.Stroke(Smooth({{100 + side * 22.0, 118.0 + i * 4}, {100 + side * 48.0, 112.0 + i * 8},
                             {100 + side * 66.0, 110.0 + i * 12}},
                            false),
                     0.9, Rgba::Hex(0xF8F4EE));
        }
    }
    // A beret set at an angle between the ears, with its stalk.
    c.Inked(Ellipse(92, 46, 34, 13, -12), Rgba::Hex(0x8A1E3A), 1.8);
    c.Fill(Ellipse(86, 42, 20, 5, -12), Rgba::Hex(0xB83A5A, 0.6f));
    c.Stroke(Smooth({{92, 34}, {94, 28}}, false), 2.4, ink);

    // The sketchbook, open on a drawing, and the paw with the pencil.
    c.Inked(Polygon({{22, 206}, {100, 196}, {106, 284}, {26, 292}}), Rgba::Hex(0x3A2A1E), 2);
    c.Inked(Polygon({{28, 208}, {98, 200}, {102, 278}, {32, 286}}), Rgba::Hex(0xFBF6EA), 1.2);
    c.Stroke(Smooth({{44, 262}, {52, 236}, {62, 252}, {72, 226}, {86, 260}}, false), 1.3, Rgba::Hex(0x3A3440));
    c.Stroke(Ellipse(78, 222, 6, 6), 1.1, Rgba::Hex(0x3A3440));
    c.Stroke(Smooth({{40, 270}, {92, 264}}, false), 1, Rgba::Hex(0x3A3440));
    // Seven binding rings, 10 apart from y 214 to 274, drifting 0.6 right per ring to roughly
    // follow the cover's slanted left edge.
    for (int ring = 0; ring < 7; ++ring) {
        c.Stroke(Ellipse(30 + ring * 0.6, 214 + ring * 10.0, 2.6, 2.6), 1, Rgba::Hex(0x9A9AA0));
    }
    c.Inked(Ellipse(26, 250, 11, 13), fur, 1.5); // paw holding the book
    c.Inked(Taper({{150, 200}, {146, 232}, {120, 250}}, 24, 16), Rgba::Hex(0x4A6894), 1.8);
    // The pencil is built upright with its point at (115, 256), then turned 28 degrees about (115,
    // 240), near its lower end.
    c.Inked(Turned(Polygon({{112, 196}, {118, 196}, {118, 248}, {115, 256}, {112, 248}}), 115, 240, 28),
            Rgba::Hex(0xF2C23A), 1.2);
    c.Inked(Ellipse(116, 248, 12, 10), fur, 1.5);
    c.Fill(Ellipse(112, 252, 5, 3), Rgba::Hex(0xE8A0A0));
    return c.ToImage();
}

}
// clang-format on
