/*
 * Writes BMP files: 24-bit uncompressed pictures from a QImage, and 8-bit run-length-encoded ones
 * from an IndexedPicture with its palette. Both start with the 14-byte file header and 40-byte
 * info header that Headers builds. Rows go bottom-up, last image row first. EncodeRle8 builds each
 * row from repeat runs and stretches of literal indices, which AppendLiterals writes.
 */
#include "res/generator/BmpFile.h"

#include "res/generator/LittleEndian.h"

#include <algorithm>

namespace brawl::bmp {
namespace {

constexpr std::uint32_t kHeadersSize = 14 + 40;
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dots per inch
constexpr unsigned kBiRgb = 0;
constexpr unsigned kBiRle8 = 1;
constexpr int kLongestRun = 255;

QByteArray Headers(int width, int height, unsigned bitCount, unsigned compression,
                   std::uint32_t paletteEntries, std::uint32_t pixelBytes)
{
    // Pixels begin after both headers and 4 bytes per palette entry: 16 entries put them at 54 +
    // 64 = 118.
    const std::uint32_t offset = kHeadersSize + paletteEntries * 4;
    QByteArray out;
    out.append("BM");
    le::Append32(out, offset + pixelBytes);
    le::Append32(out, 0);
    le::Append32(out, offset);
    le::Append32(out, 40);
    le::Append32(out, static_cast<std::uint32_t>(width));
    le::Append32(out, static_cast<std::uint32_t>(height));  // positive: bottom-up
    le::Append16(out, 1);
    le::Append16(out, bitCount);
    le::Append32(out, compression);
    le::Append32(out, pixelBytes);
    le::Append32(out, kPixelsPerMetre);
    le::Append32(out, kPixelsPerMetre);
    le::Append32(out, paletteEntries);
    le::Append32(out, 0);
    return out;
}

void AppendLiterals(QByteArray& out, const std::uint8_t* row, int from, int count)
{
    // Absolute mode: 0, the count, the indices, and a pad byte when the count is odd, so the next
    // code starts on an even byte.
    if (count >= 3) {
        le::Append8(out, 0);
        le::Append8(out, static_cast<unsigned>(count));
        for (int i = 0; i < count; ++i) {
            le::Append8(out, row[from + i]);
        }
        if (count % 2 != 0) {
            le::Append8(out, 0);
        }
        return;
    }
    // One or two literals cannot form an absolute stretch (0, 1 and 0, 2 are escapes).
    for (int i = 0; i < count; ++i) {
        le::Append8(out, 1);
        le::Append8(out, row[from + i]);
    }
}

}  // namespace

QByteArray Rgb24(const QImage& image)
{
    // Converting to RGB32 lets every scan line be read as QRgb values, whatever the source's
    // format.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Each row is padded to a multiple of 4 bytes: a width of 50 takes 150 bytes and a stride of
    // 152.
    const int stride = (rgb.width() * 3 + 3) / 4 * 4;
    QByteArray out = Headers(rgb.width(), rgb.height(), 24, kBiRgb, 0,
                             static_cast<std::uint32_t>(stride * rgb.height()));
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            le::Append8(out, static_cast<unsigned>(qBlue(line[x])));
            le::Append8(out, static_cast<unsigned>(qGreen(line[x])));
            le::Append8(out, static_cast<unsigned>(qRed(line[x])));
        }
        for (int pad = rgb.width() * 3; pad < stride; ++pad) {
            le::Append8(out, 0);
        }
    }
    return out;
}

// A row 5 5 5 5 7 becomes 04 05 for the run, then 01 07 for the lone 7, then 00 00, or 00 01 on
// the last row written.
QByteArray EncodeRle8(const IndexedPicture& picture)
{
    QByteArray out;
    for (int y = picture.height - 1; y >= 0; --y) {
        const std::uint8_t* row =
            picture.pixels.data() + static_cast<std::ptrdiff_t>(y) * picture.width;
        int literalStart = 0;
        int x = 0;
        while (x < picture.width) {
            int run = 1;
            // A run stops at a different index, at the row's end, or at 255, the most one count
            // byte holds.
            while (x + run < picture.width && row[x + run] == row[x] && run < kLongestRun) {
                ++run;
            }
            const int literals = x - literalStart;
            // A run of three or more is worth a run of its own; shorter ones join the literals,
            // unless the stretch is full.
            if (run >= 3 || literals == kLongestRun) {
                AppendLiterals(out, row, literalStart, literals);
                if (run >= 3) {
                    le::Append8(out, static_cast<unsigned>(run));
                    le::Append8(out, row[x]);
                    x += run;
                }
                literalStart = x;
            } else {
                // A short run joins the literals, but only up to 255 of them; the rest is left for
                // the next pass.
                x += std::min(run, kLongestRun - literals);
            }
        }
        AppendLiterals(out, row, literalStart, x - literalStart);
        le::Append8(out, 0);
        // The last row written, y = 0, ends with 0, 1 instead of 0, 0, marking the end of the
        // picture.
        le::Append8(out, y == 0 ? 1 : 0);
    }
    return out;
}

QByteArray Rle8(const IndexedPicture& picture)
{
    const QByteArray pixels = EncodeRle8(picture);
    const auto entries = static_cast<std::uint32_t>(picture.palette.size());
    QByteArray out = Headers(picture.width, picture.height, 8, kBiRle8, entries,
                             static_cast<std::uint32_t>(pixels.size()));
    for (QRgb colour : picture.palette) {
        le::Append8(out, static_cast<unsigned>(qBlue(colour)));
        le::Append8(out, static_cast<unsigned>(qGreen(colour)));
        le::Append8(out, static_cast<unsigned>(qRed(colour)));
        le::Append8(out, 0);
    }
    out.append(pixels);
    return out;
}

}  // namespace brawl::bmp
