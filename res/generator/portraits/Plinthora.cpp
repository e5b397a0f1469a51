/*
 * Paints a 201 by 374 portrait with the file-local Flame helper and direct Canvas calls, back to
 * front: fiery gradient and glow, a row of flames and embers, ponytail, legs, the rear arm, torso
 * with lapels and belt, neck and face, hair and headband, and last the raised fist wrapped in
 * fire. Flame draws both the background row and the fist's fire, so its outline shapes both.
 */
#include "res/generator/Portraits.h"

#include "res/generator/Canvas.h"
#include "res/generator/Shapes.h"

#include <array>

// clang-format off
namespace brawl {
namespace {

// A tongue of fire rising from (x, y): red outside, orange, then a yellow core.
void Flame(Canvas& c, double x, double y, double height, double width, double lean)
{
    using namespace shapes;
    // Three layers of one outline, from outer red at full size down to a yellow core at 0.42
    // scale. All share the base point, and each is painted after the larger one so it sits inside
    // it. For the fist flame, height 70 and width 38, the core is 29.4 tall and about 16 wide.
    const std::array<std::pair<unsigned, double>, 3> layers{
        {{0xD8260C, 1.0}, {0xF7781A, 0.7}, {0xFFE26A, 0.42}}};
    for (const auto& [colour, scale] : layers) {
        const double h = height * scale;
        const double w = width * scale;
        // Seven points closed by Smooth: up the left side, to the tip at (x + lean, y - h), down
        // the right, and back to a point w * 0.2 below the base, so the bottom is rounded.
        c.Fill(Smooth({{x - w / 2, y}, {x - w / 2.2, y - h * 0.35}, {x + lean * 0.5 - w / 5, y - h * 0.75},
                       {x + lean, y - h}, {x + lean * 0.4 + w / 4, y - h * 0.55}, {x + w / 2, y - h * 0.2},
                       {x, y + w * 0.2}}),
               Rgba::Hex(colour, 0.92f));
    }
}

}

// A young martial artist in a fighting stance: headband, ponytail, gi and belt, one fist raised
// and wrapped in fire, flames rising behind her.
QImage PaintPlinthora()
{
    using namespace shapes;
    Canvas c(201, 374, Rgba::Hex(0x2A0A0A));
    c.Fill(Rect(0, 0, 201, 374), Paint::Linear({0, 0}, {0, 374}, {{0, Rgba::Hex(0x25080C)},
                                                                   {0.5f, Rgba::Hex(0x6E1A10)},
                                                                   {1, Rgba::Hex(0xD85A16)}}));
    c.Fill(Ellipse(100, 150, 130, 150), Paint::Radial({100, 150}, 150, {{0, Rgba::Hex(0xFF9A3A, 0.35f)},
                                                                       {1, Rgba::Hex(0xFF9A3A, 0)}}));
    for (int i = 0; i < 9; ++i) {
        // Nine flames 24 apart from x 4 to 196, based at y 380 below the canvas bottom. Heights
        // cycle through 70, 102, 134, 86 and 118 by (i * 37 % 5) * 16, and leans repeat -8, 0, 8.
        Flame(c, 4 + i * 24.0, 380, 70 + (i * 37 % 5) * 16, 34, (i % 3 - 1) * 8.0);
    }
    for (const QPointF& ember : {QPointF(20, 200), QPointF(180, 160), QPointF(160, 240), QPointF(34, 120),
                                 QPointF(186, 60), QPointF(14, 40)}) {
        c.Fill(Ellipse(ember.x(), ember.y(), 2, 2), Rgba::Hex(0xFFD36A, 0.9f));
    }

    const Paint skin = Paint::Radial({92, 70}, 120, {{0, Rgba::Hex(0xF6CFAA)}, {1, Rgba::Hex(0xC98E66)}});
    const Paint gi = Paint::Linear({60, 130}, {150, 300}, {{0, Rgba::Hex(0xFAF6EE)}, {1, Rgba::Hex(0xC9C0B2)}});
    const Rgba hair = Rgba::Hex(0x3A1710);
    const Rgba trim = Rgba::Hex(0xE8641A);

    // Ponytail streaming back behind her.
    c.Inked(Taper({{116, 44}, {160, 60}, {184, 104}, {176, 160}, {190, 190}}, 30, 3), hair, 1.6);
    c.Fill(Taper({{124, 50}, {162, 70}, {178, 110}}, 4, 1), Rgba::Hex(0x8A4A30, 0.7f));

    // Legs in a wide stance, the front knee bent.
    c.Inked(Polygon({{76, 250}, {104, 262}, {62, 330}, {56, 380}, {22, 380}, {36, 320}}), gi, 1.8);
    // Both legs run down to y 380, past the 374-high canvas, so the feet are cut off by its edge.
    c.Inked(Polygon({{98, 262}, {128, 250}, {156, 320}, {182, 380}, {146, 380}, {132, 330}}), gi, 1.8);
    c.Stroke(Smooth({{92, 270}, {70, 320}, {52, 376}}, false), 1.2, Rgba::Hex(0x9A8F80));

    // The arm held back at the hip, behind the body.
    c.Inked(Taper({{134, 138}, {158, 180}, {150, 222}}, 24, 18), gi, 1.8);
    c.Inked(Taper({{150, 214}, {146, 232}}, 14, 14), skin, 1.5);
    c.Inked(Ellipse(144, 238, 11, 9), skin, 1.5);

    // Torso in the gi, the lapels trimmed, the belt knotted.
    const QPainterPath torso = Smooth({{64, 132}, {100, 122}, {138, 132}, {140, 190}, {134, 258}, {100, 266},
                                       {66, 258}, {60, 190}});
    c.Inked(torso, gi, 1.8);
    c.Inked(Polygon({{90, 122}, {112, 122}, {104, 168}, {100, 172}, {96, 168}}), skin, 1.2);
    c.Stroke(Smooth({{88, 122}, {96, 160}, {110, 200}, {118, 248}}, false), 5, trim);
    c.Stroke(Smooth({{114, 122}, {107, 146}, {101, 166}}, false), 5, trim);
    c.Inked(Polygon({{62, 240}, {138, 240}, {137, 254}, {63, 254}}), Rgba::Hex(0x1A1414), 1);
    c.Inked(Polygon({{96, 250}, {104, 250}, {112, 290}, {104, 292}}), Rgba::Hex(0x1A1414), 1);
    c.Inked(Polygon({{100, 250}, {106, 250}, {92, 288}, {86, 284}}), Rgba::Hex(0x1A1414), 1);

    // Neck and head.
    c.Inked(Rect(91, 96, 18, 30), skin, 1.4);
    c.Fill(Rect(91, 104, 18, 8), Rgba::Hex(0x8C5A3C, 0.35f));
    const QPainterPath face = Smooth({{100, 40}, {124, 50}, {128, 78}, {122, 100}, {108, 114}, {100, 116},
                                      {92, 114}, {78, 100}, {72, 78}, {76, 50}});
    c.Inked(face, skin, 1.8);
    c.Fill(Ellipse(80, 94, 6, 3.5), Rgba::Hex(0xF08070, 0.35f));
    c.Fill(Ellipse(120, 94, 6, 3.5), Rgba::Hex(0xF08070, 0.35f));
    for (int side : {-1, 1}) {
        // The eyes sit at x 88 and 112. The iris shifts half a unit toward the nose, to 88.5 and
        // 111.5, while the highlight moves +1.2 on both, so the light falls from one side.
        const double ex = 100 + side * 12;
        c.Fill(Smooth({{ex - 8, 80}, {ex, 75}, {ex + 8, 80}, {ex, 85}}), Rgba::Hex(0xFFFFFF));
        c.Fill(Ellipse(ex - side * 0.5, 80, 4, 4.6), Paint::Radial({ex, 79}, 5, {{0, Rgba::Hex(0xB5611E)},
                                                                               {1, Rgba::Hex(0x4A2008)}}));
        c.Fill(Ellipse(ex - side * 0.5, 80, 1.8, 2.2), Rgba::Hex(0x140804));
        c.Fill(Ellipse(ex + 1.2, 78.4, 1.2, 1.2), Rgba::Hex(0xFFFFFF));
        c.Stroke(Smooth({{ex - 9, 79}, {ex - 2, 74.5}, {ex + 8, 78}}, false), 2.0, Rgba::Hex(0x1E0C08));
        // Brows pulled down toward the nose: determination.
        c.Fill(Taper({{ex + side * 9, 68}, {ex, 68}, {ex - side * 7, 72.5}}, 1.5, 3.4), hair);
    }
    c.Stroke(Smooth({{100, 84}, {98, 93}, {101, 95}}, false), 1.1, Rgba::Hex(0xA86A48));
    c.Fill(Smooth({{92, 102}, {100, 101}, {109, 99}, {101, 106}}), Rgba::Hex(0x9E3A32));
    c.Fill(Polygon({{95, 102}, {107, 100}, {106, 101.5}, {96, 103}}), Rgba::Hex(0xFFFFFF));

    // Hair over the forehead, the headband and its streaming ties.
    c.Inked(Smooth({{72, 70}, {70, 48}, {86, 34}, {108, 32}, {126, 42}, {132, 64}, {126, 58}, {118, 66}, {112, 56},
                    {102, 64}, {94, 54}, {86, 64}, {80, 58}}),
            hair, 1.4);
    c.Fill(Taper({{84, 40}, {100, 36}, {116, 40}}, 2, 2), Rgba::Hex(0x8A4A30, 0.8f));
    // Locks framing the face.
    c.Inked(Taper({{76, 56}, {70, 84}, {72, 108}, {66, 126}}, 9, 2), hair, 1.2);
    c.Inked(Taper({{124, 56}, {130, 84}, {128, 108}, {134, 124}}, 9, 2), hair, 1.2);
    // The headband is a closed band across the forehead, 6 deep. Its two ties start from its right
    // end at x 128.
    c.Inked(Smooth({{71, 58}, {100, 50}, {129, 58}, {129, 64}, {100, 56}, {71, 64}}), Rgba::Hex(0xD6201C), 1.2);
    c.Inked(Taper({{128, 60}, {150, 66}, {168, 60}, {188, 70}}, 7, 3), Rgba::Hex(0xD6201C), 1.2);
    c.Inked(Taper({{128, 62}, {146, 78}, {162, 80}, {178, 94}}, 6, 3), Rgba::Hex(0xB41816), 1.2);
    c.Fill(Ellipse(100, 54, 4, 3), Rgba::Hex(0xFFFFFF, 0.9f));

    // The fist raised in guard, sleeve to the elbow, wrapped in fire.
    c.Inked(Taper({{68, 138}, {44, 180}, {40, 200}}, 26, 22), gi, 1.8);
    c.Inked(Taper({{42, 196}, {40, 172}, {46, 150}}, 16, 15), skin, 1.5);
    // The fist flame comes after the forearm and before the fist, so the fist drawn next covers
    // its lower part.
    Flame(c, 46, 160, 70, 38, -6);
    c.Inked(RoundRect(34, 134, 26, 22, 7), skin, 1.6);
    // Knuckle creases at x 40.5, 47 and 53.5 split the 26-wide fist into four equal parts.
    for (int i = 1; i < 4; ++i) {
        c.Stroke(Smooth({{34.0 + i * 6.5, 135}, {35.0 + i * 6.5, 142}}, false), 1.0, Rgba::Hex(0x8C5A3C));
    }
    c.Fill(Taper({{32, 150}, {24, 120}, {34, 96}}, 10, 2), Rgba::Hex(0xF7781A, 0.85f));
    c.Fill(Taper({{60, 148}, {66, 118}, {58, 98}}, 9, 2), Rgba::Hex(0xFFB23A, 0.85f));
    c.Fill(Taper({{46, 134}, {44, 110}, {50, 84}}, 8, 2), Rgba::Hex(0xFFE26A, 0.9f));
    return c.ToImage();
}

}
// clang-format on
