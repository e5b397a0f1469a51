// The hand-written encoders, checked by decoding their output with Qt's own readers.

#include "res/generator/BmpFile.h"
#include "res/generator/GifFile.h"
#include "res/generator/Quantiser.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace brawl {
namespace {

// A picture of the given size whose index at (x, y) is index(x, y), over a palette of distinct
// colours.
IndexedPicture Indexed(int width, int height, int entries,
                       const std::function<int(int, int)>& index)
{
    // Palette entry i is (i, 255 - i, 37i mod 256). The red channel alone differs for every i
    // below 256, so each index decodes to a colour no other index shares.
    IndexedPicture p;
    p.width = width;
    p.height = height;
    for (int i = 0; i < entries; ++i) {
        p.palette.push_back(qRgb(i, 255 - i, (i * 37) % 256));
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixels are stored row by row from the top. Indices must fit in one byte.
            p.pixels.push_back(static_cast<std::uint8_t>(index(x, y)));
        }
    }
    return p;
}

void ExpectDecodesTo(const QByteArray& file, const char* format, const IndexedPicture& p,
                     const char* label)
{
    // Qt's own BMP or GIF reader decodes the file, so the encoders are checked against an
    // independent decoder.
    const QImage decoded = QImage::fromData(file, format);
    ASSERT_EQ(decoded.size(), QSize(p.width, p.height)) << label;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            // Alpha is masked off on both sides. ASSERT stops at the first wrong pixel, so one bug
            // gives one failure, not thousands.
            ASSERT_EQ(decoded.pixel(x, y) & 0xFFFFFFu, p.palette[p.At(x, y)] & 0xFFFFFFu)
                << label << " at " << x << "," << y;
        }
    }
}

std::mt19937 Random()
{
    // A fixed seed gives the same noise on every run, so a failure can be reproduced.
    return std::mt19937(20240601u);
}

TEST(Rle8Encoder, RoundTripsRunsLiteralsAndTheirLimits)
{
    auto random = Random();
    std::vector<std::uint8_t> noise(700 * 4);
    for (auto& n : noise) {
        // Taken modulo 255 because these pictures have 255 palette entries, so every index is
        // valid.
        n = static_cast<std::uint8_t>(random() % 255);
    }
    const struct {
        const char* label;
        int width;
        std::function<int(int, int)> index;
    } cases[] = {
        {"one long run longer than 255", 700, [](int, int y) { return y; }},
        {"literals only, odd width", 7, [](int x, int y) { return (x * 3 + y) % 11; }},
        {"single pixels between runs", 40, [](int x, int) { return x % 5 == 0 ? 9 : 1; }},
        {"pairs between runs", 41, [](int x, int) { return (x / 2) % 2 == 0 ? 3 : (x % 7); }},
        {"runs of exactly three", 30, [](int x, int) { return (x / 3) % 4; }},
        {"literal stretch longer than 255", 700,
         [&](int x, int y) { return noise[static_cast<std::size_t>(y * 700 + x)]; }},
        {"one pixel wide", 1, [](int, int y) { return y; }},
    };
    for (const auto& c : cases) {
        // Four rows each, so every case also crosses row ends, where RLE8 runs must stop.
        const IndexedPicture p = Indexed(c.width, 4, 255, c.index);
        ExpectDecodesTo(bmp::Rle8(p), "BMP", p, c.label);
    }
}

TEST(Rle8Encoder, WritesOneOrTwoLiteralsAsRunsSinceShortAbsoluteStretchesAreEscapes)
{
    // Top row 7 9 4 4 4 4, bottom row 4 4 4 4 4 8; the bottom row is stored first.
    const IndexedPicture p = Indexed(6, 2, 16, [](int x, int y) {
        // RLE8 absolute mode uses escape codes 00 01 and 00 02 for end of bitmap and delta, so one
        // or two literal pixels cannot use it and must be written as runs of one.
        const int rows[2][6] = {{7, 9, 4, 4, 4, 4}, {4, 4, 4, 4, 4, 8}};
        return rows[y][x];
    });
    // Trace: the bottom row gives 05 04 (five of 4), 01 08, then 00 00 for end of line. The top
    // row gives 01 07, 01 09, 04 04, then 00 01 for end of bitmap, with no end of line before it.
    EXPECT_EQ(bmp::EncodeRle8(p), QByteArray::fromHex("0504010800000107010904040001"));
}

TEST(GifEncoder, RoundTripsThroughTheTableResetAndLongRuns)
{
    auto random = Random();
    std::vector<std::uint8_t> noise(200 * 200);
    for (auto& n : noise) {
        n = static_cast<std::uint8_t>(random() % 256);
    }
    const struct {
        const char* label;
        int width;
        int height;
        std::function<int(int, int)> index;
    } cases[] = {
        {"noise fills the code table many times", 200, 200,
         [&](int x, int y) { return noise[static_cast<std::size_t>(y * 200 + x)]; }},
        {"one colour", 200, 200, [](int, int) { return 4; }},
        {"stripes", 123, 45, [](int x, int y) { return (x / 3 + y) % 7; }},
        {"one pixel", 1, 1, [](int, int) { return 255; }},
    };
    for (const auto& c : cases) {
        const IndexedPicture p = Indexed(c.width, c.height, 256, c.index);
        // 256 palette entries, so index 255 in the one-pixel case is the table's last entry.
        ExpectDecodesTo(gif::Single(p), "GIF", p, c.label);
    }
}

TEST(Quantiser, KeepsExactColoursWhenThereAreFewAndFillsThePalette)
{
    QImage few(10, 10, QImage::Format_RGB32);
    few.fill(qRgb(4, 4, 4));
    few.setPixel(3, 3, qRgb(252, 252, 252));
    // Only two colours but 255 entries asked for: the palette still has 255 entries, and both
    // colours stay exact.
    const IndexedPicture exact = Quantise(few, 255);
    EXPECT_EQ(exact.palette.size(), 255u);
    EXPECT_EQ(exact.palette[exact.At(3, 3)], qRgb(252, 252, 252));
    EXPECT_EQ(exact.palette[exact.At(0, 0)], qRgb(4, 4, 4));

    QImage many(256, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 256; ++x) {
            many.setPixel(x, y, qRgb(x, y * 4, 255 - x));
        }
    }
    // A 256 by 64 gradient has far more colours than 16, so the quantiser has to merge them.
    const IndexedPicture reduced = Quantise(many, 16);
    ASSERT_EQ(reduced.palette.size(), 16u);
    // Every 7th row and 9th column is sampled. The summed channel distance to the chosen palette
    // colour must stay under 120.
    for (int y = 0; y < 64; y += 7) {
        for (int x = 0; x < 256; x += 9) {
            const QRgb original = many.pixel(x, y);
            const QRgb mapped = reduced.palette[reduced.At(x, y)];
            EXPECT_LT(std::abs(qRed(original) - qRed(mapped)) +
                          std::abs(qGreen(original) - qGreen(mapped)) +
                          std::abs(qBlue(original) - qBlue(mapped)),
                      120)
                << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace brawl
