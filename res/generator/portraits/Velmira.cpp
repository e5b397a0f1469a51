/*
 * Paints a 200 by 300 portrait onto a Canvas and returns it as an image. Each Fill, Stroke or
 * Inked call paints over what came before, so the order of calls is the layering: sky, towers,
 * hair behind the head, suited body, face, fringe, headset, then the beam, arm and fists on top.
 * The Paint and Rgba values declared once are reused across several parts. The Clip and Unclip
 * pair around the mouth must stay together, or everything drawn after the mouth would be limited
 * to its outline.
 */
#include "res/generator/Portraits.h"

#include "res/generator/Canvas.h"
#include "res/generator/Shapes.h"

#include <array>

// clang-format off
namespace brawl {

// A furious woman from a future Earth: violet hair in a sharp cut, brows down, shouting, an
// anger mark at her temple; a fitted suit with glowing seams; a laser cutter raised, its red
// beam slicing the night over a city of towers.
QImage PaintVelmira()
{
    using namespace shapes;
    // The base colour is at once covered by the full-size gradient below, which runs from y 0 to y
    // 300, so the stop at 0.55 falls at y 165.
    Canvas c(200, 300, Rgba::Hex(0x0B0F24));
    c.Fill(Rect(0, 0, 200, 300), Paint::Linear({0, 0}, {0, 300}, {{0, Rgba::Hex(0x070A1E)},
                                                                   {0.55f, Rgba::Hex(0x1C1747)},
                                                                   {0.8f, Rgba::Hex(0x5A1F66)},
                                                                   {1, Rgba::Hex(0x1A0F2E)}}));
    // Towers with lit windows.
    const std::array<std::array<double, 3>, 9> towers{{{0, 150, 26}, {22, 118, 22}, {42, 168, 30}, {70, 132, 18},
                                                       {86, 176, 26}, {110, 126, 24}, {132, 156, 30},
                                                       {160, 108, 22}, {180, 146, 24}}};
    // Each tower is x, top y and width, and its body runs down to the canvas bottom; for example
    // {42, 168, 30} covers x 42 to 72 and y 168 to 300.
    for (const auto& t : towers) {
        c.Fill(Rect(t[0], t[1], t[2], 300 - t[1]), Rgba::Hex(0x121533));
        // A 1.5-wide translucent strip on the tower's left edge.
        c.Fill(Rect(t[0], t[1], 1.5, 300 - t[1]), Rgba::Hex(0x3FD8FF, 0.45f));
        // Window rows every 9 px, starting 6 px below the top and stopping before y 290.
        for (double y = t[1] + 6; y < 290; y += 9) {
            // The x + 3 test keeps each 3-px-wide window inside the tower's right edge.
            for (double x = t[0] + 4; x + 3 < t[0] + t[2]; x += 6) {
                // A fixed arithmetic pattern lights about two windows in five, so every render is
                // the same: at x 46, y 174 it gives 844 % 5 = 4 (dark), and at x 52 it gives 886 %
                // 5 = 1 (lit).
                if (static_cast<int>(x * 7 + y * 3) % 5 < 2) {
                    c.Fill(Rect(x, y, 3, 4), Rgba::Hex(0x9FF2FF, 0.7f));
                }
            }
        }
        // A 1-px mast centred on the tower top (the 0.5 offset centres its width) and rising 10
        // px.
        c.Fill(Rect(t[0] + t[2] / 2 - 0.5, t[1] - 10, 1, 10), Rgba::Hex(0x8890B0));
        c.Fill(Ellipse(t[0] + t[2] / 2, t[1] - 10, 1.6, 1.6), Rgba::Hex(0xFF4A5A));
    }

    // Shared by the neck, face and both hands, so all skin has one light source at (90, 80).
    const Paint skin = Paint::Radial({90, 80}, 110, {{0, Rgba::Hex(0xF3D0B8)}, {1, Rgba::Hex(0xB98870)}});
    const Paint suit = Paint::Linear({40, 140}, {160, 300}, {{0, Rgba::Hex(0x4A5470)}, {1, Rgba::Hex(0x1C2236)}});
    const Rgba glow = Rgba::Hex(0x45F0FF);
    const Rgba hair = Rgba::Hex(0x6A38C8);
    const Rgba ink = Rgba::Hex(0x1A0E14);

    // Hair behind the head.
    c.Inked(Polygon({{52, 66}, {70, 34}, {100, 26}, {134, 36}, {146, 70}, {144, 132}, {128, 118}, {66, 118},
                     {50, 134}}),
            hair, 1.6);

    // Body in the suit: shoulder plates, glowing seams, high collar.
    c.Inked(Smooth({{44, 304}, {60, 244}, {46, 196}, {50, 158}, {96, 142}, {144, 158}, {150, 196}, {136, 244}, {150, 304}}), suit, 2);
    // The left sleeve, drawn after the body so it overlaps the torso outline.
    c.Inked(Taper({{42, 168}, {28, 206}, {32, 226}}, 22, 16), suit, 1.8);
    // Three seam lines, a 2-px centre one at full strength and two 1.5-px side ones at 0.8 alpha,
    // each running past the bottom edge.
    c.Stroke(Smooth({{96, 150}, {92, 210}, {98, 300}}, false), 2, glow);
    c.Stroke(Smooth({{66, 172}, {76, 222}, {70, 300}}, false), 1.5, glow.WithAlpha(0.8f));
    c.Stroke(Smooth({{128, 172}, {118, 230}, {124, 300}}, false), 1.5, glow.WithAlpha(0.8f));
    // The two shoulder plates mirror each other about x 98 (28 and 168, 50 and 146, 76 and 120
    // each sum to 196).
    c.Inked(Polygon({{28, 170}, {50, 148}, {76, 150}, {66, 180}, {34, 190}}), Rgba::Hex(0xC9D2E6), 1.6);
    c.Inked(Polygon({{168, 170}, {146, 148}, {120, 150}, {130, 180}, {162, 190}}), Rgba::Hex(0xC9D2E6), 1.6);
    // The neck goes down before the collar and face so both cover its ends.
    c.Inked(Rect(84, 114, 26, 30), skin, 1.4);
    c.Inked(Polygon({{78, 132}, {118, 132}, {124, 152}, {72, 152}}), Rgba::Hex(0x2A3148), 1.4);
    c.Fill(Rect(80, 144, 36, 2), glow);
    // The gradient reaches alpha 0 at radius 8, the ellipse's own radius, so the chest light has
    // no hard rim.
    c.Fill(Ellipse(97, 190, 8, 8), Paint::Radial({97, 190}, 8, {{0, Rgba::Hex(0xFFFFFF)}, {0.4f, glow},
                                                                {1, glow.WithAlpha(0)}}));

    // Face.
    const QPainterPath face = Smooth({{97, 46}, {122, 56}, {126, 84}, {118, 108}, {104, 122}, {96, 124},
                                      {86, 120}, {74, 106}, {68, 82}, {72, 56}});
    c.Inked(face, skin, 1.8);
    // side picks the eye: -1 gives ex 84, +1 gives ex 110.
    for (int side : {-1, 1}) {
        const double ex = 97 + side * 13;
        // Narrowed eyes under brows driven down hard toward the nose.
        c.Fill(Polygon({{ex - 8, 84}, {ex + side * 2, 81}, {ex + 8, 84}, {ex, 88}}),
               Rgba::Hex(0xFFFFFF));
        // The iris is shifted 1.5 px toward the nose on each side, so both eyes glare inward.
        c.Fill(Ellipse(ex - side * 1.5, 84.5, 3.6, 3.4), Rgba::Hex(0x2FA36B));
        c.Fill(Ellipse(ex - side * 1.5, 84.5, 1.6, 1.8), Rgba::Hex(0x08140C));
        // A miter join keeps the lid's peak sharp.
        c.Stroke(Polygon({{ex - 8, 84}, {ex + side * 2, 81}, {ex + 8, 84}}), 1.6, ink, Qt::FlatCap, Qt::MiterJoin);
        // Each brow's outer end (ex + side * 11, y 70 to 74) sits higher than its inner end (ex -
        // side * 8, y 77 to 81), so both slope down toward the nose.
        c.Fill(Polygon({{ex + side * 11, 70}, {ex - side * 8, 77}, {ex - side * 8, 81}, {ex + side * 11, 74}}), ink);
    }
    c.Stroke(Smooth({{90, 77}, {94, 79}}, false), 1, Rgba::Hex(0x9C6A58));
    c.Stroke(Smooth({{104, 77}, {100, 79}}, false), 1, Rgba::Hex(0x9C6A58));
    c.Stroke(Smooth({{98, 90}, {96, 99}, {99, 101}}, false), 1.1, Rgba::Hex(0x9C6A58));
    // Shouting mouth with teeth.
    const QPainterPath mouth = Smooth({{86, 108}, {97, 104}, {109, 107}, {104, 116}, {92, 116}});
    c.Inked(mouth, Rgba::Hex(0x5A1016), 1.1);
    // Until Unclip, the teeth strip and the tongue are trimmed to the mouth outline, which lets
    // them be drawn oversize.
    c.Clip(mouth);
    c.Fill(Rect(84, 103, 28, 4.5), Rgba::Hex(0xFFFFFF));
    c.Fill(Ellipse(97, 117, 8, 4), Rgba::Hex(0xD2424E));
    c.Unclip();

    // Fringe cut sharp across the brow, and the anger mark at her temple.
    c.Inked(Polygon({{66, 76}, {70, 44}, {98, 30}, {128, 42}, {130, 72}, {122, 58}, {114, 68}, {108, 56}, {98, 66},
                     {90, 54}, {82, 66}, {76, 58}}),
            hair, 1.4);
    c.Fill(Taper({{80, 40}, {98, 34}, {116, 40}}, 2, 3), Rgba::Hex(0xB48CFF, 0.7f));
    // One taper is turned four times about (136, 52) to make the four arms of the mark.
    for (double turn : {0.0, 90.0, 180.0, 270.0}) {
        c.Fill(Turned(Taper({{132, 52}, {138, 48}, {140, 42}}, 3.4, 1.4), 136, 52, turn), Rgba::Hex(0xF0202E));
    }
    // Headset with a lit earpiece.
    c.Inked(RoundRect(62, 80, 9, 18, 3), Rgba::Hex(0xC9D2E6), 1.2);
    // Centred in the earpiece rectangle: 62 + 4.5 and 80 + 9.
    c.Fill(Ellipse(66.5, 89, 2.2, 2.2), glow);
    c.Stroke(Smooth({{67, 98}, {72, 110}, {84, 112}}, false), 1.4, Rgba::Hex(0xC9D2E6));

    // The raised arm and the laser cutter, its beam cutting the sky.
    c.Fill(Polygon({{150, 78}, {154, 72}, {206, -6}, {206, 8}}), Rgba::Hex(0xFF2030, 0.25f));
    c.Stroke(Smooth({{153, 76}, {205, -2}}, false), 7, Rgba::Hex(0xFF2A3A, 0.35f));
    c.Stroke(Smooth({{153, 76}, {205, -2}}, false), 3, Rgba::Hex(0xFF4050));
    c.Stroke(Smooth({{153, 76}, {205, -2}}, false), 1.2, Rgba::Hex(0xFFE6E8));
    c.Inked(Taper({{160, 170}, {176, 130}, {166, 104}}, 24, 18), suit, 1.8);
    // Turned about the body's own centre (140 + 11, 78 + 21). The stripe below uses the same
    // centre and angle so it stays lined up with the body.
    c.Inked(Turned(RoundRect(140, 78, 22, 42, 5), 151, 99, 34), Rgba::Hex(0x8E98B0), 1.6);
    c.Inked(Turned(Rect(147, 70, 8, 12), 151, 76, 34), Rgba::Hex(0x3C4258), 1.4);
    c.Fill(Turned(Rect(148, 92, 5, 14), 151, 99, 34), Rgba::Hex(0xFF4050));
    c.Inked(Ellipse(160, 108, 11, 9, 20), skin, 1.5);
    // The gradient radius 7 is larger than the ellipse radius 4, so the flare is cut off before it
    // fully fades.
    c.Fill(Ellipse(153, 75, 4, 4), Paint::Radial({153, 75}, 7, {{0, Rgba::Hex(0xFFFFFF)}, {1, Rgba::Hex(0xFF2030, 0)}}));

    // The other fist clenched low.
    c.Inked(Ellipse(34, 232, 12, 11), skin, 1.6);
    // Three knuckle creases 6 px apart, at x 26, 32 and 38.
    for (int i = 0; i < 3; ++i) {
        c.Stroke(Smooth({{26.0 + i * 6, 226}, {27.0 + i * 6, 232}}, false), 1, Rgba::Hex(0x9C6A58));
    }
    return c.ToImage();
}

}
// clang-format on
