/*
 * Paints a 180 by 336 portrait onto a Canvas and returns it as an image. The local helper Sparkle
 * draws a haloed twinkle and is used for the background stars, the burst around the wand and the
 * magic in the open palm. Calls paint over earlier ones, so the order sets the layering: sky,
 * glows and stars, ears, dress, head and face, the plush bear on top of the head, then the arms.
 * The fur, dress, pink and ink values are shared by several parts.
 */
#include "res/generator/Portraits.h"

#include "res/generator/Canvas.h"
#include "res/generator/Shapes.h"

#include <array>

// clang-format off
namespace brawl {
namespace {

// A four-pointed twinkle with a soft halo.
void Sparkle(Canvas& c, double x, double y, double size, unsigned colour)
{
    // The halo and its gradient both have radius 1.6 times size and fade to alpha 0 at that edge;
    // size 4 gives a 6.4-px halo.
    c.Fill(shapes::Ellipse(x, y, size * 1.6, size * 1.6),
           Paint::Radial({x, y}, size * 1.6, {{0, Rgba::Hex(colour, 0.5f)}, {1, Rgba::Hex(colour, 0)}}));
    // Four points with a second radius of 0.22 times size give thin rays, drawn in a fixed colour
    // over the tinted halo.
    c.Fill(shapes::Star(x, y, size, size * 0.22, 4), Rgba::Hex(0xFFFFFF));
}

}

// A magical rabbit girl: long ears, a stitched plush bear riding on her head, big ruby eyes, a
// starry dress, and a star wand throwing sparkles into a dreamy night.
QImage PaintZestraHopple()
{
    using namespace shapes;
    Canvas c(180, 336, Rgba::Hex(0x2A1A4A));
    c.Fill(Rect(0, 0, 180, 336), Paint::Linear({0, 0}, {0, 336}, {{0, Rgba::Hex(0x241446)},
                                                                   {0.55f, Rgba::Hex(0x6A3A8E)},
                                                                   {1, Rgba::Hex(0xE49AC6)}}));
    // Each glow is x, y and radius, laid at 0.12 alpha so the glows only tint the sky.
    const std::array<std::array<double, 3>, 6> glows{{{20, 60, 22}, {160, 150, 28}, {30, 250, 26},
                                                      {150, 300, 20}, {140, 30, 14}, {60, 190, 16}}};
    for (const auto& g : glows) {
        c.Fill(Ellipse(g[0], g[1], g[2], g[2]), Rgba::Hex(0xFFD0F0, 0.12f));
    }
    // Each twinkle is x, y and size.
    for (const auto& s : {std::array<double, 3>{14, 20, 4}, std::array<double, 3>{166, 70, 5},
                          std::array<double, 3>{10, 140, 3}, std::array<double, 3>{170, 220, 4},
                          std::array<double, 3>{150, 12, 3}, std::array<double, 3>{40, 100, 3}}) {
        Sparkle(c, s[0], s[1], s[2], 0xFFF0A0);
    }

    const Paint fur = Paint::Radial({84, 140}, 90, {{0, Rgba::Hex(0xFFFFFF)}, {1, Rgba::Hex(0xD6CCE0)}});
    const Rgba pink = Rgba::Hex(0xF4A6C4);
    const Rgba ink = Rgba::Hex(0x2A1630);
    const Paint dress = Paint::Linear({40, 200}, {150, 336}, {{0, Rgba::Hex(0xB88AE8)}, {1, Rgba::Hex(0x6A44B0)}});

    // Long ears, the right one flopping over at the tip.
    c.Inked(Ellipse(58, 62, 15, 58, -14), fur, 1.8);
    // The inner ear shares the outer ear's tilt, sits 4 px lower and is narrower, so a fur rim
    // shows all round it.
    c.Fill(Ellipse(58, 66, 7, 46, -14), pink);
    // The outline climbs to (140, 14), then turns back down through (158, 30) and (150, 40) for
    // the flopped tip.
    c.Inked(Smooth({{110, 118}, {114, 70}, {124, 30}, {140, 14}, {158, 30}, {150, 40}, {136, 36}, {130, 70},
                    {128, 120}}),
            fur, 1.8);
    c.Fill(Smooth({{116, 110}, {120, 70}, {128, 38}, {138, 26}, {134, 44}, {126, 74}, {124, 110}}), pink);

    // Body in a starry dress; a little cape collar.
    c.Inked(Smooth({{20, 350}, {30, 270}, {52, 214}, {90, 200}, {128, 214}, {150, 270}, {160, 350}}), dress, 2);
    for (const auto& s : {std::array<double, 2>{60, 250}, std::array<double, 2>{110, 270}, std::array<double, 2>{80, 300},
                          std::array<double, 2>{130, 320}, std::array<double, 2>{46, 318}}) {
        c.Fill(Star(s[0], s[1], 5, 2.2, 5), Rgba::Hex(0xFFF0A0));
    }
    c.Inked(Smooth({{56, 206}, {90, 196}, {124, 206}, {118, 226}, {90, 218}, {62, 226}}), Rgba::Hex(0xF8E0F0), 1.5);
    c.Inked(Ellipse(90, 222, 6, 6), Rgba::Hex(0xE84A8A), 1.2);

    // Head: round furry face with cheek tufts and a soft fringe.
    const QPainterPath head = Smooth({{90, 108}, {120, 116}, {132, 144}, {136, 166}, {126, 168}, {130, 178},
                                      {110, 192}, {90, 196}, {70, 192}, {50, 178}, {54, 168}, {44, 166},
                                      {48, 144}, {60, 116}});
    // Drawn after the ears and dress so the head covers the ear bases and the top of the collar.
    c.Inked(head, fur, 1.8);
    // The two blush marks mirror each other about x 90.
    c.Fill(Ellipse(64, 172, 9, 5), Rgba::Hex(0xFF8AB0, 0.45f));
    c.Fill(Ellipse(116, 172, 9, 5), Rgba::Hex(0xFF8AB0, 0.45f));
    for (int side : {-1, 1}) {
        // ex is 73 for the left eye and 107 for the right.
        const double ex = 90 + side * 17;
        // The gradient spans y 140 to 161, matching the eye's 11-px vertical radius around y 150.
        c.Inked(Ellipse(ex, 150, 9, 11), Paint::Linear({ex, 140}, {ex, 161}, {{0, Rgba::Hex(0x6A0A2A)},
                                                                            {1, Rgba::Hex(0xE8306A)}}),
                1.6);
        c.Fill(Ellipse(ex, 152, 4.5, 6), Rgba::Hex(0x2A0614));
        // Both highlights are offset in the same direction rather than mirrored, so both eyes
        // catch light from one side.
        c.Fill(Ellipse(ex + 3, 146, 3, 3.4), Rgba::Hex(0xFFFFFF));
        c.Fill(Ellipse(ex - 3, 156, 1.5, 1.5), Rgba::Hex(0xFFFFFF));
        c.Stroke(Smooth({{ex - side * 9, 139}, {ex + side * 2, 136}, {ex + side * 11, 142}}, false), 2.2, ink);
    }
    c.Inked(Ellipse(90, 168, 4, 3), Rgba::Hex(0xF47AA0), 1);
    c.Stroke(Smooth({{84, 176}, {87, 179}, {90, 175}, {93, 179}, {96, 176}}, false), 1.2, ink);
    c.Inked(Rect(87.5, 178, 5, 5), Rgba::Hex(0xFFFFFF), 0.8);
    // A zigzag fringe filled with fur but not outlined, so it blends into the face.
    c.Fill(Polygon({{66, 126}, {74, 112}, {80, 126}, {88, 110}, {96, 124}, {104, 110}, {110, 126}, {116, 116},
                    {118, 132}, {62, 132}}),
           fur);

    // The plush bear riding on her head: round ears, a button eye and a stitched cross eye,
    // a seam down its middle.
    const Paint plush = Paint::Radial({86, 82}, 40, {{0, Rgba::Hex(0xD8A070)}, {1, Rgba::Hex(0x8E5A34)}});
    // The bear's body lies across the top of the head at y 112, with its paws at x 70 and 110.
    c.Inked(Ellipse(90, 112, 22, 13), plush, 1.6);
    c.Inked(Ellipse(70, 112, 7, 6), plush, 1.4);
    c.Inked(Ellipse(110, 112, 7, 6), plush, 1.4);
    // The ears go down before the bear's head so the head covers their lower halves.
    c.Inked(Ellipse(72, 64, 8, 8), plush, 1.6);
    c.Inked(Ellipse(108, 64, 8, 8), plush, 1.6);
    c.Fill(Ellipse(72, 64, 4, 4), Rgba::Hex(0xF2C8B0));
    c.Fill(Ellipse(108, 64, 4, 4), Rgba::Hex(0xF2C8B0));
    c.Inked(Ellipse(90, 84, 22, 20), plush, 1.8);
    c.Fill(Ellipse(90, 92, 9, 7), Rgba::Hex(0xF2D8C0));
    c.Inked(Ellipse(82, 80, 3.2, 3.2), Rgba::Hex(0x20202A), 0.8);
    c.Fill(Ellipse(81, 79, 1, 1), Rgba::Hex(0xFFFFFF));
    // Two crossing strokes make the stitched eye.
    c.Stroke(Smooth({{96, 77}, {102, 83}}, false), 1.6, ink);
    c.Stroke(Smooth({{102, 77}, {96, 83}}, false), 1.6, ink);
    c.Fill(Ellipse(90, 89, 2.6, 2), ink);
    c.Stroke(Smooth({{90, 91}, {90, 95}}, false), 1, ink);
    // Six stitches down the seam, at y 100 to 120 in steps of 4.
    for (double y = 100; y < 124; y += 4) {
        c.Stroke(Smooth({{88, y}, {92, y + 2}}, false), 0.9, ink);
    }
    c.Inked(Ellipse(104, 118, 6, 3), Rgba::Hex(0xE84A8A), 0.8); // a bow on the bear

    // Arms: one lifting a star wand throwing sparkles, the other open with magic in the palm.
    c.Inked(Taper({{134, 224}, {150, 200}, {150, 178}}, 16, 12), dress, 1.6);
    c.Inked(Ellipse(150, 172, 8, 8), fur, 1.4);
    // The wand stick runs from the hand up to the star's centre.
    c.Stroke(Smooth({{146, 182}, {158, 132}}, false), 3.2, Rgba::Hex(0xF8E0F0));
    c.Inked(Star(159, 126, 13, 6, 5), Paint::Radial({159, 126}, 13, {{0, Rgba::Hex(0xFFFFFF)},
                                                                    {1, Rgba::Hex(0xFFD84A)}}),
            1.4);
    for (const auto& s : {std::array<double, 3>{138, 110, 5}, std::array<double, 3>{172, 104, 4},
                          std::array<double, 3>{150, 96, 3}, std::array<double, 3>{128, 136, 3}}) {
        Sparkle(c, s[0], s[1], s[2], 0xFFE0FF);
    }
    c.Inked(Taper({{46, 224}, {28, 250}, {30, 270}}, 16, 12), dress, 1.6);
    // The palm glow fades to alpha 0 at radius 20, and the fist drawn next covers its lower part.
    c.Fill(Ellipse(30, 262, 20, 20), Paint::Radial({30, 262}, 20, {{0, Rgba::Hex(0xA0F0FF, 0.8f)},
                                                                    {1, Rgba::Hex(0xA0F0FF, 0)}}));
    c.Inked(Ellipse(30, 274, 8, 8), fur, 1.4);
    Sparkle(c, 30, 256, 6, 0xA0F0FF);
    return c.ToImage();
}

}
// clang-format on
