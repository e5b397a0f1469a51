/*
 * Paints a 200 by 440 portrait back to front: wall notes, a green screen glow, chair and body,
 * hair, face and glasses, the monitor with its code, then desk, keyboard, arms, mug and cables.
 * The face, grin and screen outlines are kept in variables because each is both drawn and passed
 * to Clip. The fills between each Clip and its Unclip depend on that clip to stay inside.
 */
#include "res/generator/Portraits.h"

#include "res/generator/Canvas.h"
#include "res/generator/Shapes.h"

#include <array>

// clang-format off
namespace brawl {

// An eccentric man at his desk late at night: wild hair, glasses flashing with the screen's
// light, a manic grin, hands on the keyboard of a glowing monitor full of code, a mug of coffee
// gone cold and notes pinned all over the wall.
QImage PaintFranticSigilTorvelQ()
{
    using namespace shapes;
    Canvas c(200, 440, Rgba::Hex(0x0D0F18));
    c.Fill(Rect(0, 0, 200, 440), Paint::Linear({0, 0}, {0, 300}, {{0, Rgba::Hex(0x0B0D16)}, {1, Rgba::Hex(0x1A1E2E)}}));
    // Notes pinned to the wall.
    const std::array<std::array<double, 4>, 7> notes{{{8, 20, 22, -8}, {150, 16, 24, 6}, {170, 58, 20, -4},
                                                      {12, 70, 18, 10}, {138, 92, 22, -10}, {24, 170, 20, 4},
                                                      {176, 120, 18, 8}}};
    // Each note above is x, y, side length and a turn in degrees. The seven notes take these four
    // colours in turn by i % 4, so notes 4 to 6 reuse the first three.
    const std::array<unsigned, 4> noteColours{0xF2E36A, 0xF29ABE, 0x9AE6F2, 0xF2F2E8};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const auto& n = notes[i];
        // The square is turned about its own centre, (n[0] + n[2]/2, n[1] + n[2]/2), so it tilts
        // in place.
        c.Fill(Turned(Rect(n[0], n[1], n[2], n[2]), n[0] + n[2] / 2, n[1] + n[2] / 2, n[3]),
               Rgba::Hex(noteColours[i % noteColours.size()], 0.75f));
        for (int line = 1; line < 4; ++line) {
            // The ruled lines use the same centre and angle as their note, so they tilt with it.
            // For a 22-wide note they sit 4.9, 9.8 and 14.7 below the top.
            c.Fill(Turned(Rect(n[0] + 3, n[1] + line * n[2] / 4.5, n[2] - 6, 1), n[0] + n[2] / 2,
                          n[1] + n[2] / 2, n[3]),
                   Rgba::Hex(0x3A3A5A, 0.6f));
        }
        c.Fill(Ellipse(n[0] + n[2] / 2, n[1] + 2, 1.8, 1.8), Rgba::Hex(0xE0302A));
    }
    // The screen's light filling the room from the right.
    c.Fill(Ellipse(160, 240, 170, 190), Paint::Radial({160, 240}, 190, {{0, Rgba::Hex(0x50FFB0, 0.32f)},
                                                                       {1, Rgba::Hex(0x50FFB0, 0)}}));

    const Paint skin = Paint::Radial({104, 100}, 110, {{0, Rgba::Hex(0xE8D6C0)}, {1, Rgba::Hex(0x9E8470)}});
    const Paint shirt = Paint::Linear({30, 170}, {170, 330}, {{0, Rgba::Hex(0x3E6B3A)}, {1, Rgba::Hex(0x1C3320)}});
    const Rgba hair = Rgba::Hex(0x5A3A1E);

    // Chair back, then the body leaning in.
    c.Inked(RoundRect(18, 160, 124, 170, 24), Rgba::Hex(0x24202C), 2);
    c.Inked(Smooth({{20, 330}, {24, 224}, {44, 186}, {86, 170}, {128, 186}, {146, 224}, {150, 330}}), shirt, 2);
    // The emblem disc comes first. The two dark strokes on the next lines cross it from its centre
    // (86, 236) to form the zig.
    c.Fill(Ellipse(86, 236, 16, 16), Rgba::Hex(0xD8E86A, 0.85f)); // a shirt emblem: a lambda-like zig
    c.Stroke(Smooth({{78, 228}, {86, 236}, {80, 246}}, false), 2.4, Rgba::Hex(0x1C3320), Qt::FlatCap);
    c.Stroke(Smooth({{86, 236}, {94, 246}}, false), 2.4, Rgba::Hex(0x1C3320), Qt::FlatCap);
    c.Inked(Rect(76, 146, 22, 30), skin, 1.5);

    // Head: wild spiky hair behind and over it.
    c.Inked(Polygon({{40, 96}, {30, 70}, {48, 74}, {40, 40}, {62, 52}, {66, 18}, {84, 42}, {98, 10}, {108, 40},
                     {128, 16}, {128, 48}, {152, 38}, {140, 66}, {160, 74}, {138, 90}, {140, 110}, {40, 110}}),
            hair, 1.8);
    const QPainterPath face = Smooth({{88, 52}, {118, 60}, {126, 96}, {118, 130}, {100, 150}, {86, 152},
                                      {70, 144}, {58, 120}, {54, 90}, {62, 62}});
    c.Inked(face, skin, 1.8);
    // Clipping to the face keeps the large screen-light ellipse, which reaches x 180, on the skin
    // only.
    c.Clip(face);
    c.Fill(Ellipse(140, 104, 40, 60), Rgba::Hex(0x60FFB8, 0.3f)); // screen light on the cheek
    c.Unclip();
    c.Inked(Ellipse(55, 100, 6, 10), skin, 1.4); // ear
    c.Fill(Polygon({{54, 80}, {56, 50}, {90, 38}, {124, 50}, {124, 74}, {114, 62}, {104, 76}, {92, 62}, {82, 78},
                    {70, 66}, {60, 80}}),
           hair);
    // Raised brows, glasses flashing, a manic grin.
    c.Stroke(Smooth({{66, 80}, {76, 74}, {86, 78}}, false), 2.4, hair);
    c.Stroke(Smooth({{96, 76}, {106, 70}, {118, 76}}, false), 2.4, hair);
    // Each eye is drawn as white, then iris and pupil shifted 2 right toward the monitor, then a
    // glint band across the lens, then the frame on top.
    for (const double ex : {77.0, 107.0}) {
        c.Fill(Ellipse(ex, 92, 11, 9), Rgba::Hex(0xFFFFFF));
        c.Fill(Ellipse(ex + 2, 92, 3.6, 3.6), Rgba::Hex(0x3A2A1A));
        c.Fill(Ellipse(ex + 2, 92, 1.5, 1.5), Rgba::Hex(0x000000));
        c.Fill(Ellipse(ex, 92, 13, 11), Paint::Linear({ex - 10, 84}, {ex + 10, 100},
                                                      {{0, Rgba::Hex(0xBFFFF0, 0.05f)},
                                                       {0.5f, Rgba::Hex(0xBFFFF0, 0.55f)},
                                                       {0.62f, Rgba::Hex(0xBFFFF0, 0.05f)}}));
        c.Stroke(Ellipse(ex, 92, 13, 11), 2.2, Rgba::Hex(0x1A1A22));
    }
    // The bridge spans x 90 to 94, exactly the gap between the left lens's right edge (77 + 13)
    // and the right lens's left edge (107 - 13). The temple on the next line starts at 77 - 13 =
    // 64.
    c.Stroke(Smooth({{90, 91}, {92, 89}, {94, 91}}, false), 2, Rgba::Hex(0x1A1A22));
    c.Stroke(Smooth({{64, 90}, {56, 94}}, false), 2, Rgba::Hex(0x1A1A22));
    c.Stroke(Smooth({{92, 100}, {89, 112}, {94, 114}}, false), 1.2, Rgba::Hex(0x8A6A58));
    const QPainterPath grin = Smooth({{70, 120}, {92, 124}, {116, 116}, {108, 132}, {92, 138}, {78, 132}});
    c.Inked(grin, Rgba::Hex(0x4A1414), 1.2);
    // The teeth and their gaps are clipped to the grin. The gaps fall at x 76, 82 and on to 112,
    // seven in all.
    c.Clip(grin);
    c.Fill(Rect(66, 114, 54, 12), Rgba::Hex(0xF8F4E8));
    for (double x = 76; x < 114; x += 6) {
        c.Fill(Rect(x, 118, 0.8, 8), Rgba::Hex(0x9A8A80));
    }
    c.Unclip();
    c.Fill(Ellipse(88, 146, 14, 4), Rgba::Hex(0x4A3A30, 0.25f)); // stubble

    // The monitor, turned toward him, its screen full of code.
    c.Inked(Polygon({{124, 196}, {196, 178}, {204, 300}, {130, 296}}), Rgba::Hex(0xCFC6AA), 2);
    c.Inked(Polygon({{196, 178}, {210, 184}, {210, 300}, {204, 300}}), Rgba::Hex(0x8E8670), 1.5);
    const QPainterPath screen = Polygon({{132, 206}, {188, 192}, {194, 282}, {136, 280}});
    c.Fill(screen, Paint::Linear({132, 206}, {194, 282}, {{0, Rgba::Hex(0x0C3A22)}, {1, Rgba::Hex(0x062012)}}));
    c.Clip(screen);
    for (int line = 0; line < 14; ++line) {
        // Lines step 5.6 down from y 208, so the fourteenth lands near y 281, where the clip to
        // the screen trims it.
        const double y = 208 - line * 0.0 + line * 5.6;
        const double indent = (line * 7 % 4) * 5;
        const double length = 14 + (line * 13 % 5) * 7;
        // Each line is raised 0.12 per unit of x past 132, so an indent of 15 lifts it by 2.52.
        c.Fill(Rect(138 + indent, y + (138 + indent - 132) * -0.12, length, 2), Rgba::Hex(0x6CFFA8, 0.9f));
    }
    c.Fill(screen, Rgba::Hex(0xC8FFE0, 0.08f));
    c.Unclip();
    c.Fill(Ellipse(184, 294, 3, 2), Rgba::Hex(0x3CFF6A));

    // The desk, the keyboard, his hands, and a mug still steaming.
    c.Inked(Polygon({{-10, 300}, {210, 296}, {210, 320}, {-10, 322}}), Rgba::Hex(0x6A4A30), 2);
    c.Inked(Rect(-10, 322, 220, 130), Paint::Linear({0, 322}, {0, 440}, {{0, Rgba::Hex(0x4A321F)},
                                                                        {1, Rgba::Hex(0x24180E)}}),
            2);
    c.Inked(RoundRect(40, 340, 90, 40, 4), Rgba::Hex(0x5C3E28), 1.6);
    c.Inked(Ellipse(85, 360, 8, 3), Rgba::Hex(0xBFA070), 1.2);
    c.Inked(Polygon({{36, 290}, {128, 288}, {136, 306}, {30, 308}}), Rgba::Hex(0xD8D2C0), 1.6);
    for (int row = 0; row < 3; ++row) {
        for (int key = 0; key < 12; ++key) {
            // Three rows of twelve keys, 7.8 apart. Each row moves 5 down and 1.5 right, so the
            // last key of row 2 ends at x 132.3.
            c.Fill(Rect(38 + key * 7.8 + row * 1.5, 292 + row * 5, 5.5, 3.5), Rgba::Hex(0x8E8A7E));
        }
    }
    c.Inked(Taper({{40, 200}, {32, 250}, {50, 288}}, 22, 16), shirt, 1.8);
    c.Inked(Taper({{132, 200}, {140, 250}, {118, 286}}, 22, 16), shirt, 1.8);
    c.Inked(Ellipse(56, 290, 12, 7), skin, 1.4);
    c.Inked(Ellipse(112, 288, 12, 7), skin, 1.4);
    c.Inked(RoundRect(6, 268, 20, 28, 3), Rgba::Hex(0xE8E4DA), 1.6);
    c.Stroke(Ellipse(28, 282, 6, 7), 3, Rgba::Hex(0xE8E4DA));
    c.Fill(Ellipse(16, 270, 9, 2.5), Rgba::Hex(0x3A2010));
    c.Stroke(Smooth({{12, 262}, {8, 252}, {14, 242}, {10, 230}}, false), 1.6, Rgba::Hex(0xFFFFFF, 0.4f));
    c.Stroke(Smooth({{20, 262}, {24, 250}, {18, 240}, {22, 228}}, false), 1.6, Rgba::Hex(0xFFFFFF, 0.3f));
    // Cables trailing down from the desk.
    c.Stroke(Smooth({{170, 320}, {180, 380}, {160, 440}}, false), 3, Rgba::Hex(0x101010));
    c.Stroke(Smooth({{180, 320}, {196, 400}, {188, 440}}, false), 2.5, Rgba::Hex(0x202028));
    return c.ToImage();
}

}
// clang-format on
