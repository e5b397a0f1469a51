#include "res/generator/DigitPicture.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace brawl {
namespace {

constexpr int kWidth = 50;
constexpr int kHeight = 75;
constexpr QRgb kGround = 0xFF000011;
constexpr QRgb kLit = 0xFFEE0000;
constexpr QRgb kLitUpperEdge = 0xFFB00000;  // edges facing up or left catch more light
constexpr QRgb kLitLowerEdge = 0xFF780000;
constexpr QRgb kUnlit = 0xFF220000;

// A bar over columns left..right and rows top..bottom (inclusive), pointed at both ends along
// its length. Points are in the 50 x 75 picture's pixels; a point between pixel centres (a
// pixel of a finer picture) lies in the bar when it lies within the half pixel around it.
struct Bar {
    int left, right, top, bottom;
    bool horizontal;

    bool Contains(double x, double y) const
    {
        if (x < left - 0.5 || x > right + 0.5 || y < top - 0.5 || y > bottom + 0.5) {
            return false;
        }
        // Distance from the bar's long axis; each step outwards takes one pixel off each end.
        const double across =
            horizontal ? std::abs(y - (top + bottom) / 2.0) : std::abs(x - (left + right) / 2.0);
        const double inset = across - 0.5;
        const double along = horizontal ? x : y;
        const int from = horizontal ? left : top;
        const int to = horizontal ? right : bottom;
        return along - from >= inset && to - along >= inset;
    }
};

// Segments a to g in bit order.
constexpr std::array<Bar, 7> kBars{{
    {10, 37, 5, 10, true},    // a
    {37, 42, 8, 36, false},   // b
    {37, 42, 38, 67, false},  // c
    {7, 39, 67, 72, true},    // d
    {4, 9, 38, 67, false},    // e
    {4, 9, 8, 36, false},     // f
    {10, 37, 35, 40, true},   // g
}};

constexpr std::array<unsigned, 10> kLit1To10{
    DigitPicture::B | DigitPicture::C,
    DigitPicture::A | DigitPicture::B | DigitPicture::D | DigitPicture::E | DigitPicture::G,
    DigitPicture::A | DigitPicture::B | DigitPicture::C | DigitPicture::D | DigitPicture::G,
    DigitPicture::B | DigitPicture::C | DigitPicture::F | DigitPicture::G,
    DigitPicture::A | DigitPicture::C | DigitPicture::D | DigitPicture::F | DigitPicture::G,
    DigitPicture::A | DigitPicture::C | DigitPicture::D | DigitPicture::E | DigitPicture::F |
        DigitPicture::G,
    DigitPicture::A | DigitPicture::B | DigitPicture::C,
    DigitPicture::A | DigitPicture::B | DigitPicture::C | DigitPicture::D | DigitPicture::E |
        DigitPicture::F | DigitPicture::G,
    DigitPicture::A | DigitPicture::B | DigitPicture::C | DigitPicture::F | DigitPicture::G,
    DigitPicture::A | DigitPicture::B | DigitPicture::C | DigitPicture::D | DigitPicture::E |
        DigitPicture::F,
};

}  // namespace

unsigned DigitPicture::LitSegments(int number)
{
    return number >= 1 && number <= 10 ? kLit1To10[static_cast<std::size_t>(number - 1)] : 0;
}

QImage DigitPicture::Draw(unsigned litSegments, int scale)
{
    QImage image(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    image.fill(kGround);
    // Each pixel of the picture is tested at its centre, in 50 x 75 coordinates; at scale 1
    // the centres are the whole pixels themselves. The edge of a lit bar is its outermost
    // ring of pixels at this scale.
    const double step = 1.0 / scale;
    const auto at = [scale](int pixel) { return (pixel + 0.5) / scale - 0.5; };
    for (std::size_t s = 0; s < kBars.size(); ++s) {
        const Bar& bar = kBars[s];
        const bool lit = (litSegments & (1u << s)) != 0;
        for (int py = bar.top * scale; py <= (bar.bottom + 1) * scale - 1; ++py) {
            for (int px = bar.left * scale; px <= (bar.right + 1) * scale - 1; ++px) {
                const double x = at(px);
                const double y = at(py);
                if (!bar.Contains(x, y)) {
                    continue;
                }
                QRgb colour = lit ? kLit : kUnlit;
                if (lit && (!bar.Contains(x, y - step) || !bar.Contains(x - step, y))) {
                    colour = kLitUpperEdge;
                } else if (lit && (!bar.Contains(x, y + step) || !bar.Contains(x + step, y))) {
                    colour = kLitLowerEdge;
                }
                image.setPixel(px, py, colour);
            }
        }
    }
    return image;
}

}  // namespace brawl
