/*
 * Draws the program icon, a small application window, in two ways. PixelSheet fills inclusive
 * rectangles into a palette picture; the three pixel-exact images of the icon file are built with
 * it and share CaptionGlyphs for the button marks. Drawn paints the same layout anti-aliased on a
 * Canvas by scaling a 32-unit design. Png chooses between the two by size. Later shapes cover
 * earlier ones, so the order of calls decides what shows.
 */
#include "res/generator/ProgramIcon.h"

#include "res/generator/Canvas.h"
#include "res/generator/Shapes.h"

#include <array>

namespace brawl {
namespace {

// The 16 colours of the standard VGA palette, by their customary index.
constexpr std::array<QRgb, 16> kVga{
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};

// Each value is a position in kVga, not a colour: Navy = 4 picks 0xFF000080 and Silver = 7 picks
// 0xFFC0C0C0, so the enum and the array must change together.
enum Vga : std::uint8_t {
    Black = 0,
    Navy = 4,
    Silver = 7,
    Grey = 8,
    Yellow = 11,
    Blue = 12,
    White = 15
};

// A palette picture drawn with filled rectangles, transparent until painted.
class PixelSheet {
public:
    // Pixels start at index 0 and transparent, so unpainted areas stay see-through whatever
    // palette entry 0 holds.
    PixelSheet(int size, std::vector<QRgb> palette)
    {
        picture_.width = size;
        picture_.height = size;
        picture_.palette = std::move(palette);
        picture_.pixels.assign(static_cast<std::size_t>(size * size), 0);
        picture_.transparent.assign(static_cast<std::size_t>(size * size), true);
    }

    // Fills columns x0..x1 and rows y0..y1, inclusive.
    void Box(int x0, int y0, int x1, int y1, std::uint8_t index)
    {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                // There is no bounds check, so callers keep every coordinate between 0 and size -
                // 1.
                const auto at = static_cast<std::size_t>(y * picture_.width + x);
                picture_.pixels[at] = index;
                picture_.transparent[at] = false;
            }
        }
    }

    // A one-pixel outline of columns x0..x1 and rows y0..y1.
    void Frame(int x0, int y0, int x1, int y1, std::uint8_t index)
    {
        Box(x0, y0, x1, y0, index);
        Box(x0, y1, x1, y1, index);
        Box(x0, y0, x0, y1, index);
        Box(x1, y0, x1, y1, index);
    }

    IndexedPicture Picture() const { return picture_; }

private:
    IndexedPicture picture_;
};

// Minimise, maximise and close marks in the three caption buttons at columns 15, 20 and 25,
// whose faces start at row `top`.
void CaptionGlyphs(PixelSheet& s, int top, std::uint8_t ink)
{
    // Minimise mark: a two-pixel bar on the third row of the face, in columns 16 and 17 of the
    // button at 15.
    s.Box(16, top + 2, 17, top + 2, ink);
    s.Frame(21, top, 23, top + 2, ink);
    s.Box(21, top, 23, top, ink);
    // Close mark: the four corners of columns 26 to 28 and rows top to top + 2, together with the
    // centre pixel below, form a five-pixel X.
    for (int d : {0, 2}) {
        s.Box(26 + d, top, 26 + d, top, ink);
        s.Box(26 + d, top + 2, 26 + d, top + 2, ink);
    }
    s.Box(27, top + 1, 27, top + 1, ink);
}

IndexedPicture TwoColour32()
{
    enum : std::uint8_t {
        Ink = 0,
        Paper = 1
    };
    // Index 0 is black ink and index 1 white paper.
    PixelSheet s(32, {qRgb(0, 0, 0), qRgb(255, 255, 255)});
    s.Box(1, 2, 30, 29, Paper);
    s.Frame(1, 2, 30, 29, Ink);
    s.Box(2, 3, 29, 9, Ink);  // title bar
    // Button faces span columns x to x + 3 and rows 4 to 8, cut out of the black title bar so the
    // glyphs at rows 5 to 7 show in ink on paper.
    for (int x : {15, 20, 25}) {
        s.Box(x, 4, x + 3, 8, Paper);
    }
    CaptionGlyphs(s, 5, Ink);
    s.Box(4, 5, 7, 7, Paper);   // window menu box
    s.Box(2, 10, 29, 10, Ink);  // menu bar rule
    s.Box(4, 12, 7, 12, Ink);   // menu items
    s.Box(10, 12, 13, 12, Ink);
    s.Box(2, 14, 29, 14, Ink);
    // Lines sit at rows 17, 20, 23 and 26; the last is shorter and ends at column 16.
    for (int y = 17; y <= 26; y += 3) {  // lines of content
        s.Box(5, y, y == 26 ? 16 : 25, y, Ink);
    }
    return s.Picture();
}

IndexedPicture SixteenColour32()
{
    PixelSheet s(32, std::vector<QRgb>(kVga.begin(), kVga.end()));
    s.Box(1, 2, 30, 29, Silver);
    s.Frame(1, 2, 30, 29, Black);
    s.Box(2, 3, 29, 3, White);  // raised frame: light top and left, dark bottom and right
    s.Box(2, 3, 2, 28, White);
    s.Box(2, 28, 29, 28, Grey);
    s.Box(29, 3, 29, 28, Grey);
    s.Box(3, 4, 28, 9, Navy);  // title bar
    // The bar is navy, then blue from column 12, then columns 12 to 16 are navy again, which
    // leaves blue only from column 17 behind the buttons.
    s.Box(12, 4, 28, 9, Blue);
    s.Box(12, 4, 16, 9, Navy);
    // Each face is silver with a grey right column and bottom row so it looks raised; the glyphs
    // at rows 5 to 7 stay clear of the grey row 8.
    for (int x : {15, 20, 25}) {
        s.Box(x, 5, x + 3, 8, Silver);
        s.Box(x + 3, 5, x + 3, 8, Grey);
        s.Box(x, 8, x + 3, 8, Grey);
    }
    CaptionGlyphs(s, 5, Black);
    s.Box(4, 5, 7, 8, Yellow);  // window menu box
    s.Box(4, 8, 7, 8, Grey);
    s.Box(5, 11, 8, 11, Black);  // menu items
    s.Box(11, 11, 14, 11, Black);
    // A white client area with grey along its top and left edges, the reverse of the raised frame,
    // so it looks sunken.
    s.Box(3, 13, 28, 27, White);  // client area, sunken
    s.Box(3, 13, 28, 13, Grey);
    s.Box(3, 13, 3, 27, Grey);
    for (int y = 16; y <= 25; y += 3) {
        // Rows 16, 19, 22 and 25: the first line is navy and the rest grey, and the last ends at
        // column 17.
        s.Box(6, y, y == 25 ? 17 : 25, y, y == 16 ? Navy : Grey);
    }
    return s.Picture();
}

IndexedPicture SixteenColour16()
{
    PixelSheet s(16, std::vector<QRgb>(kVga.begin(), kVga.end()));
    s.Box(0, 1, 15, 14, Silver);
    s.Frame(0, 1, 15, 14, Black);
    s.Box(1, 2, 14, 5, Navy);
    s.Box(6, 2, 14, 5, Blue);
    s.Box(11, 3, 13, 4, Silver);  // close button
    s.Box(2, 3, 3, 4, Yellow);
    s.Box(1, 7, 14, 13, White);
    s.Box(1, 7, 14, 7, Grey);
    s.Box(3, 9, 12, 9, Navy);
    s.Box(3, 11, 9, 11, Grey);
    return s.Picture();
}

QImage ToImage(const IndexedPicture& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const auto at = static_cast<std::size_t>(y * picture.width + x);
            // Transparent pixels become 0, which is fully transparent in ARGB32; all other pixels
            // take their palette entry, and every palette used here is opaque.
            image.setPixel(x, y,
                           picture.transparent[at] ? 0u : picture.palette[picture.pixels[at]]);
        }
    }
    return image;
}

QImage Drawn(int size)
{
    // One unit is 1/32 of the size, so the layout matches the 32-pixel images: size 64 gives u =
    // 2, and the window corner at (1u, 2u) lands at (2, 4).
    const double u = size / 32.0;
    Canvas canvas(size, size, Rgba{0, 0, 0, 0});
    // Soft shadow under the window.
    for (int i = 0; i < 4; ++i) {
        // Four rectangles grow by 1.5u, 1u, 0.5u and 0 around an offset copy of the window. The
        // middle is covered by all four and the rim by only one, so the shadow fades outward.
        const double grow = (3 - i) * 0.5 * u;
        canvas.Fill(shapes::RoundRect(1.8 * u - grow, 3.2 * u - grow, 29 * u + 2 * grow,
                                      27.2 * u + 2 * grow, 2 * u + grow),
                    Rgba{0, 0, 0, 0.08f});
    }
    const QRectF window(1 * u, 2 * u, 29 * u, 27 * u);
    canvas.Fill(shapes::RoundRect(window.x(), window.y(), window.width(), window.height(), 1.6 * u),
                Rgba::Hex(0x1A1A2A));
    // Inset 0.6u inside the dark border and shaded from light at the top left to darker at the
    // bottom right.
    canvas.Fill(shapes::RoundRect(window.x() + u * 0.6, window.y() + u * 0.6,
                                  window.width() - 1.2 * u, window.height() - 1.2 * u, 1.2 * u),
                Paint::Linear(window.topLeft(), window.bottomRight(),
                              {{0, Rgba::Hex(0xF2F2F2)}, {1, Rgba::Hex(0xA8A8B0)}}));
    // Title bar.
    const QRectF bar(3 * u, 3.8 * u, 26 * u, 6.2 * u);
    canvas.Fill(shapes::RoundRect(bar.x(), bar.y(), bar.width(), bar.height(), 0.8 * u),
                Paint::Linear(bar.topLeft(), bar.topRight(),
                              {{0, Rgba::Hex(0x0A1F7A)}, {1, Rgba::Hex(0x3A7BE0)}}));
    canvas.Fill(shapes::Rect(bar.x() + 0.5 * u, bar.y() + 0.4 * u, bar.width() - u, 1.6 * u),
                Rgba{1, 1, 1, 0.18f});
    canvas.Fill(shapes::RoundRect(4.2 * u, 5 * u, 3.8 * u, 3.8 * u, 0.6 * u), Rgba::Hex(0xF4C430));
    canvas.Fill(shapes::Rect(9.4 * u, 6.3 * u, 5.5 * u, 1.2 * u), Rgba{1, 1, 1, 0.85f});
    for (int i = 0; i < 3; ++i) {
        // Buttons start at 17.2u, 21.2u and 25.2u; the third is red for close, so its cross is
        // stroked white rather than in the mark colour.
        const double x = 17.2 * u + i * 4 * u;
        canvas.Fill(shapes::RoundRect(x, 4.8 * u, 3.4 * u, 4.2 * u, 0.5 * u),
                    i == 2 ? Rgba::Hex(0xD8453C) : Rgba::Hex(0xD9D9DE));
    }
    const Rgba mark = Rgba::Hex(0x202030);
    canvas.Fill(shapes::Rect(18 * u, 7.4 * u, 1.8 * u, 0.6 * u), mark);
    QPainterPath square = shapes::Rect(22 * u, 5.6 * u, 1.8 * u, 2.4 * u);
    canvas.Stroke(square, 0.5 * u, mark, Qt::FlatCap, Qt::MiterJoin);
    QPainterPath cross(QPointF(26.1 * u, 5.7 * u));
    cross.lineTo(27.9 * u, 8.1 * u);
    cross.moveTo(27.9 * u, 5.7 * u);
    cross.lineTo(26.1 * u, 8.1 * u);
    canvas.Stroke(cross, 0.55 * u, Rgba::Hex(0xFFFFFF), Qt::FlatCap);
    // Menu bar items and the client area with lines of content.
    canvas.Fill(shapes::Rect(4.6 * u, 10.9 * u, 3.4 * u, 0.8 * u), mark);
    canvas.Fill(shapes::Rect(10.2 * u, 10.9 * u, 3.4 * u, 0.8 * u), mark);
    const QRectF client(3 * u, 12.8 * u, 26 * u, 14.6 * u);
    canvas.Fill(shapes::Rect(client.x(), client.y(), client.width(), client.height()),
                Rgba::Hex(0x6E6E78));
    // The white fill moves 0.5u right and down but shrinks by only 0.5u, so its right and bottom
    // edges meet the grey rectangle's and grey shows only on the top and left.
    canvas.Fill(shapes::Rect(client.x() + 0.5 * u, client.y() + 0.5 * u, client.width() - 0.5 * u,
                             client.height() - 0.5 * u),
                Rgba::Hex(0xFFFFFF));
    for (int i = 0; i < 4; ++i) {
        const double y = 15.6 * u + i * 3 * u;
        canvas.Fill(shapes::RoundRect(6 * u, y, (i == 3 ? 11.5 : 20) * u, 1 * u, 0.5 * u),
                    i == 0 ? Rgba::Hex(0x0A1F7A) : Rgba::Hex(0x9A9AA6));
    }
    return canvas.ToImage();
}

}  // namespace

std::vector<IndexedPicture> ProgramIcon::IconImages()
{
    return {TwoColour32(), SixteenColour32(), SixteenColour16()};
}

QImage ProgramIcon::Png(int size)
{
    // Sizes 16 and 32 return the pixel-drawn icon images exactly; any other size is drawn
    // anti-aliased.
    if (size == 16) {
        return ToImage(SixteenColour16());
    }
    if (size == 32) {
        return ToImage(SixteenColour32());
    }
    return Drawn(size);
}

}  // namespace brawl
