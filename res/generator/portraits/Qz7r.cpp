/*
 * Paints a 200 by 314 portrait back to front: night gradient, stars, moon and hills, cloak and
 * hood with a dark opening, the neck, the scaled head, eyes, snout and mouth, then the hood rim,
 * clasp, tail and mist in front. The neck and head each get a Clip before their bands or scales
 * and an Unclip after. The hood opening path is filled early and stroked again near the end, so
 * its rim overlaps the edge of the face.
 */
#include "res/generator/Portraits.h"

#include "res/generator/Canvas.h"
#include "res/generator/Shapes.h"

// clang-format off
namespace brawl {

// A hooded reptile-man by moonlight: scaly green face in the hood's shadow, glowing slit eyes,
// one fang over the lip, a tail curling out from under the cloak.
QImage PaintQz7r()
{
    using namespace shapes;
    Canvas c(200, 314, Rgba::Hex(0x161226));
    c.Fill(Rect(0, 0, 200, 314), Paint::Linear({0, 0}, {0, 314},
                                                {{0, Rgba::Hex(0x15122B)},
                                                 {0.55f, Rgba::Hex(0x3B2E55)},
                                                 {1, Rgba::Hex(0x1E1828)}}));
    for (const QPointF& star : {QPointF(20, 24), QPointF(48, 12), QPointF(30, 70), QPointF(186, 120),
                                QPointF(12, 130), QPointF(118, 10), QPointF(190, 14)}) {
        c.Fill(Star(star.x(), star.y(), 2.6, 0.7, 4), Rgba::Hex(0xF4EFD0, 0.9f));
    }
    // Moon with a halo.
    c.Fill(Ellipse(160, 50, 62, 62), Paint::Radial({160, 50}, 62, {{0, Rgba::Hex(0xEDE6C8, 0.4f)},
                                                                   {1, Rgba::Hex(0xEDE6C8, 0)}}));
    c.Fill(Ellipse(160, 50, 24, 24), Rgba::Hex(0xEEE9CF));
    c.Fill(Ellipse(152, 44, 5, 4), Rgba::Hex(0xD5CFB1));
    c.Fill(Ellipse(166, 58, 7, 5), Rgba::Hex(0xD5CFB1));
    c.Fill(Ellipse(168, 40, 3, 3), Rgba::Hex(0xD5CFB1));
    // Ruined hills far off.
    c.Fill(Smooth({{-20, 250}, {30, 222}, {70, 236}, {120, 214}, {170, 232}, {230, 220}, {230, 330}, {-20, 330}}),
           Rgba::Hex(0x241C33));

    // Cloak and hood.
    const Paint cloth = Paint::Linear({30, 150}, {190, 314}, {{0, Rgba::Hex(0x6D5B48)}, {1, Rgba::Hex(0x2B221A)}});
    c.Inked(Smooth({{-30, 330}, {-8, 236}, {22, 190}, {62, 170}, {100, 166}, {138, 170}, {178, 190}, {208, 236},
                    {230, 330}}),
            cloth, 2);
    // Each fold runs from its first point to its second, bending through their midpoint moved 4
    // left, which is (36, 264) for the first fold. The taper widens from 1 to 9 going down.
    for (const auto& fold : {std::pair{QPointF(46, 214), QPointF(34, 314)}, std::pair{QPointF(70, 230), QPointF(74, 314)},
                             std::pair{QPointF(150, 220), QPointF(158, 314)}}) {
        c.Fill(Taper({fold.first, (fold.first + fold.second) / 2 + QPointF(-4, 0), fold.second}, 1, 9),
               Rgba::Hex(0x1A140F, 0.55f));
    }
    const QPainterPath hood = Smooth({{100, 8}, {142, 18}, {170, 56}, {180, 112}, {176, 160}, {150, 192}, {100, 202},
                                      {50, 192}, {24, 160}, {20, 112}, {30, 56}, {58, 18}});
    c.Inked(hood, Paint::Linear({40, 10}, {170, 200}, {{0, Rgba::Hex(0x7A6650)}, {1, Rgba::Hex(0x3A2E24)}}), 2.2);
    c.Fill(Taper({{100, 12}, {126, 22}, {150, 50}, {162, 90}}, 1, 6), Rgba::Hex(0xB8A584, 0.35f));
    const QPainterPath opening = Smooth({{100, 40}, {136, 50}, {152, 90}, {152, 140}, {134, 180}, {100, 192},
                                         {66, 180}, {48, 140}, {48, 90}, {64, 50}});
    c.Fill(opening, Paint::Radial({100, 120}, 86, {{0, Rgba::Hex(0x0C090E)}, {1, Rgba::Hex(0x261C1A)}}));

    // Neck with pale belly bands, seen where the cloak parts.
    c.Inked(Polygon({{82, 160}, {118, 160}, {122, 214}, {78, 214}}), Rgba::Hex(0x3F7B38), 1.5);
    // The clip repeats the neck outline. Bands start at y 172 and step 7, giving six, the last at
    // y 207.
    c.Clip(Polygon({{82, 160}, {118, 160}, {122, 214}, {78, 214}}));
    for (int y = 172; y < 214; y += 7) {
        c.Fill(RoundRect(88, y, 24, 5, 2.5), Rgba::Hex(0xC8C97A));
    }
    c.Unclip();

    // Head.
    const QPainterPath head = Smooth({{100, 60}, {128, 66}, {144, 92}, {142, 120}, {134, 142}, {126, 162},
                                      {112, 178}, {100, 182}, {88, 178}, {74, 162}, {66, 142}, {58, 120},
                                      {56, 92}, {72, 66}});
    c.Inked(head, Paint::Radial({118, 100}, 90, {{0, Rgba::Hex(0x8CC860)}, {0.55f, Rgba::Hex(0x4E8F3C)},
                                               {1, Rgba::Hex(0x1F4A22)}}),
            1.8);
    c.Clip(head);
    // Scales: rows of small arcs, offset every other row.
    for (int row = 0; row < 20; ++row) {
        // Twenty rows 6.2 apart, from y 64 to 181.8, span the head, whose outline runs from y 60
        // to 182.
        const double y = 64 + row * 6.2;
        for (int col = -1; col < 16; ++col) {
            // Odd rows shift by half the 6.5 column spacing. Starting at column -1 puts the first
            // arc at x 49.5, left of the head's edge at 56, and column 15 reaches past the right
            // edge at 144; the clip trims the overhang.
            const double x = 56 + col * 6.5 + (row % 2) * 3.25;
            // Each scale is an open quadratic from x - 3 to x + 3 whose control point is 4.5
            // below, giving a shallow cup that is stroked as a thin line.
            QPainterPath arc(QPointF(x - 3, y));
            arc.quadTo(x, y + 4.5, x + 3, y);
            c.Stroke(arc, 0.8, Rgba::Hex(0x17381A, 0.55f));
        }
    }
    c.Fill(Ellipse(100, 172, 26, 14), Rgba::Hex(0xC3CF7E, 0.8f)); // pale chin
    // A dark translucent ellipse across the top of the head, still inside the clip, sets the face
    // in the hood's shadow.
    c.Fill(Ellipse(100, 56, 62, 30), Rgba::Hex(0x050306, 0.55f)); // the hood's shadow
    c.Unclip();

    // Brow ridges, eyes with slit pupils and their glow.
    for (int side : {-1, 1}) {
        // The eyes sit at x 81 and 119. Side mirrors the almond and the brow ridge, but the
        // highlight at ex + 3 is not mirrored.
        const double ex = 100 + side * 19;
        c.Fill(Ellipse(ex, 106, 18, 13), Paint::Radial({ex, 106}, 18, {{0, Rgba::Hex(0xFFD23A, 0.55f)},
                                                                       {1, Rgba::Hex(0xFFD23A, 0)}}));
        const QPainterPath eye = Smooth({{ex - side * 10, 104}, {ex, 99}, {ex + side * 10, 106}, {ex, 111}});
        c.Inked(eye, Paint::Radial({ex, 104}, 10, {{0, Rgba::Hex(0xFFF27A)}, {1, Rgba::Hex(0xE08A12)}}), 1.2);
        c.Fill(Ellipse(ex, 105, 1.6, 5.2), Rgba::Hex(0x0A0804));
        c.Fill(Ellipse(ex + 3, 102.5, 1.3, 1.1), Rgba::Hex(0xFFFFFF));
        // The brow ridge starts on the nose side, at x 95 for the left eye, 7 wide, and thins to 3
        // at its outer end.
        c.Fill(Taper({{ex - side * 14, 100}, {ex, 91}, {ex + side * 13, 96}}, 7, 3), Rgba::Hex(0x24501F));
    }
    // Snout ridge, nostrils and the wide mouth with its fang.
    c.Fill(Taper({{100, 116}, {100, 134}, {100, 146}}, 3, 10), Rgba::Hex(0x9AD46C, 0.4f));
    c.Fill(Ellipse(94, 148, 2.2, 1.2, -30), Rgba::Hex(0x0D1A0C));
    c.Fill(Ellipse(106, 148, 2.2, 1.2, 30), Rgba::Hex(0x0D1A0C));
    c.Stroke(Smooth({{70, 152}, {86, 161}, {100, 162}, {114, 161}, {130, 152}}, false), 1.6, Rgba::Hex(0x0D1A0C));
    // The fang hangs from the right of the mouth line down to y 175. The smaller tooth opposite
    // reaches only y 167.
    c.Inked(Polygon({{109, 160.5}, {117, 159.5}, {114.5, 175}}), Rgba::Hex(0xF6F1DC), 0.9);
    c.Fill(Polygon({{87, 161}, {91, 161.5}, {89.5, 167}}), Rgba::Hex(0xE9E3C8));

    // Hood rim over the face's edge, and the cloak clasp.
    c.Stroke(opening, 3.5, Rgba::Hex(0x2A1F18));
    c.Inked(Ellipse(100, 214, 9, 9), Paint::Radial({97, 211}, 10, {{0, Rgba::Hex(0xF4D77A)}, {1, Rgba::Hex(0x8C6A1E)}}), 1.4);
    c.Fill(Ellipse(100, 214, 4, 4), Paint::Radial({99, 213}, 4, {{0, Rgba::Hex(0x9CF59A)}, {1, Rgba::Hex(0x1E7A3A)}}));

    // The tail, curling out from under the cloak on the right.
    c.Inked(Taper({{130, 318}, {170, 300}, {192, 276}, {184, 254}, {170, 258}}, 24, 4),
            Paint::Linear({120, 300}, {190, 250}, {{0, Rgba::Hex(0x2F6B34)}, {1, Rgba::Hex(0x6FAE4E)}}));
    for (int i = 0; i < 5; ++i) {
        // Five spikes along the tail's back, each stepping 8 right and 9 to 10 up from the last.
        c.Fill(Polygon({{150.0 + i * 8, 300.0 - i * 9}, {157.0 + i * 8, 291.0 - i * 10}, {160.0 + i * 8, 300.0 - i * 10}}),
               Rgba::Hex(0x1F4A24));
    }

    // Mist along the ground.
    for (int i = 0; i < 4; ++i) {
        c.Fill(Ellipse(30 + i * 50, 300 - (i % 2) * 8, 60, 12), Rgba::Hex(0xB9AFD0, 0.12f));
    }
    return c.ToImage();
}

}
// clang-format on
