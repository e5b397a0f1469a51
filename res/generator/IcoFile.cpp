/*
 * Builds a Windows icon file from indexed pictures. Group writes the 6-byte header and one 16-byte
 * directory entry per image, then appends the bodies that Image builds, giving each entry its
 * body's size and running offset. Each body is a 40-byte bitmap header with a doubled height, a
 * palette of 2 or 16 BGR entries, the colour rows bottom-up and then the 1-bit mask rows
 * bottom-up. AppendRow packs both kinds of row.
 */
#include "res/generator/IcoFile.h"

#include "res/generator/LittleEndian.h"

namespace brawl::ico {
namespace {

unsigned BitsPerPixel(const IndexedPicture& image)
{
    // Palettes of at most 2 entries take 1 bit per pixel; every larger one takes 4.
    return image.palette.size() <= 2 ? 1 : 4;
}

int Stride(int width, unsigned bits)
{
    // Row bits rounded up to whole 32-bit words: width 16 takes 8 bytes at 4 bits and 4 bytes at 1
    // bit.
    return (width * static_cast<int>(bits) + 31) / 32 * 4;
}

// Packs one row of values of `bits` bits each, most significant first, padded to four bytes.
template <typename Value>
void AppendRow(QByteArray& out, int width, unsigned bits, Value value)
{
    const int stride = Stride(width, bits);
    QByteArray row(stride, '\0');
    for (int x = 0; x < width; ++x) {
        const int bit = x * static_cast<int>(bits);
        // E.g. at 4 bits, x = 0 lands at shift 4 (the high nibble) and x = 1 at shift 0; at 1 bit,
        // x = 0 lands at shift 7.
        const unsigned shift = 8 - bits - static_cast<unsigned>(bit % 8);
        row[bit / 8] =
            static_cast<char>(static_cast<unsigned char>(row[bit / 8]) | (value(x) << shift));
    }
    out.append(row);
}

QByteArray Image(const IndexedPicture& image)
{
    const unsigned bits = BitsPerPixel(image);
    const std::size_t entries = std::size_t{1} << bits;
    QByteArray out;
    le::Append32(out, 40);
    le::Append32(out, static_cast<std::uint32_t>(image.width));
    // The height covers the colour bitmap and the mask stacked together.
    le::Append32(out, static_cast<std::uint32_t>(image.height * 2));  // picture and mask
    le::Append16(out, 1);
    le::Append16(out, bits);
    le::Append32(out, 0);
    // Both bitmaps' bytes: a 16 x 16 image at 4 bits gives (8 + 4) * 16 = 192.
    le::Append32(out, static_cast<std::uint32_t>(
                          (Stride(image.width, bits) + Stride(image.width, 1)) * image.height));
    le::Append32(out, 0);
    le::Append32(out, 0);
    le::Append32(out, 0);
    le::Append32(out, 0);
    // All 2^bits entries are written as blue, green, red and a zero byte, padded with black.
    for (std::size_t i = 0; i < entries; ++i) {
        const QRgb colour = i < image.palette.size() ? image.palette[i] : qRgb(0, 0, 0);
        le::Append8(out, static_cast<unsigned>(qBlue(colour)));
        le::Append8(out, static_cast<unsigned>(qGreen(colour)));
        le::Append8(out, static_cast<unsigned>(qRed(colour)));
        le::Append8(out, 0);
    }
    auto seeThrough = [&image](int x, int y) {
        return !image.transparent.empty() &&
               image.transparent[static_cast<std::size_t>(y) *
                                     static_cast<std::size_t>(image.width) +
                                 static_cast<std::size_t>(x)];
    };
    for (int y = image.height - 1; y >= 0; --y) {
        // See-through pixels hold index 0 (black), so the mask alone decides what shows.
        AppendRow(out, image.width, bits,
                  [&](int x) { return seeThrough(x, y) ? 0u : unsigned{image.At(x, y)}; });
    }
    for (int y = image.height - 1; y >= 0; --y) {
        // A mask bit of 1 lets the background show through; 0 shows the colour pixel.
        AppendRow(out, image.width, 1, [&](int x) { return seeThrough(x, y) ? 1u : 0u; });
    }
    return out;
}

}  // namespace

QByteArray Group(const std::vector<IndexedPicture>& images)
{
    QByteArray out;
    le::Append16(out, 0);
    le::Append16(out, 1);  // icon
    le::Append16(out, static_cast<unsigned>(images.size()));
    std::vector<QByteArray> bodies;
    for (const IndexedPicture& image : images) {
        bodies.push_back(Image(image));
    }
    // The first body starts after the header and the entries: two images give 6 + 32 = 38.
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IndexedPicture& image = images[i];
        const unsigned bits = BitsPerPixel(image);
        le::Append8(out, static_cast<unsigned>(image.width) % 256);  // 256 is written as 0
        le::Append8(out, static_cast<unsigned>(image.height) % 256);
        // Colour count: 2 or 16.
        le::Append8(out, (1u << bits) % 256);
        le::Append8(out, 0);
        le::Append16(out, 1);
        le::Append16(out, bits);
        le::Append32(out, static_cast<std::uint32_t>(bodies[i].size()));
        le::Append32(out, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const QByteArray& body : bodies) {
        out.append(body);
    }
    return out;
}

}  // namespace brawl::ico
