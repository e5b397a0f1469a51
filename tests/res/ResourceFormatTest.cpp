// Checks the embedded files' own bytes, as the executable carries them.

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <set>

namespace brawl {
namespace {

// Reads a file from the executable's Qt resources. If the file cannot be opened, it records a
// failure and returns whatever readAll gives.
QByteArray Embedded(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

unsigned U8(const QByteArray& b, qsizetype at)
{
    // Cast through unsigned char so bytes above 0x7F do not sign-extend.
    return static_cast<unsigned char>(b.at(at));
}

unsigned U16(const QByteArray& b, qsizetype at)
{
    // Little-endian: bytes 0x34 0x12 read as 0x1234.
    return U8(b, at) | U8(b, at + 1) << 8;
}

std::uint32_t U32(const QByteArray& b, qsizetype at)
{
    // Two little-endian halves, the second shifted up 16 bits.
    return U16(b, at) | static_cast<std::uint32_t>(U16(b, at + 2)) << 16;
}

// Expected header values per bitmap: 24-bit uncompressed for the digits and BLANK. For the
// portraits it is 8-bit RLE8 (compression 1) with 255 or 256 palette entries.
struct BmpCase {
    const char* name;
    int width;
    int height;
    unsigned bits;
    unsigned compression;
    unsigned paletteEntries;
};

// clang-format off
const BmpCase kBitmaps[] = {
    {"1", 50, 75, 24, 0, 0},        {"2", 50, 75, 24, 0, 0},     {"3", 50, 75, 24, 0, 0},
    {"4", 50, 75, 24, 0, 0},        {"5", 50, 75, 24, 0, 0},     {"6", 50, 75, 24, 0, 0},
    {"7", 50, 75, 24, 0, 0},        {"8", 50, 75, 24, 0, 0},     {"9", 50, 75, 24, 0, 0},
    {"10", 50, 75, 24, 0, 0},       {"BLANK", 50, 75, 24, 0, 0}, {"QZ7R", 200, 314, 8, 1, 255},
    {"PLINTHORA", 201, 374, 8, 1, 255}, {"VELMIRA", 200, 300, 8, 1, 256},
    {"FRANTICSIGILTORVELQ", 200, 440, 8, 1, 256}, {"DUSKTABBY", 200, 289, 8, 1, 255},
    {"ZESTRAHOPPLE", 180, 336, 8, 1, 256},
};
// clang-format on

// Walks BI_RLE8 data: every row must decode to exactly `width` valid indices and end with an
// end-of-line marker, the last with end-of-bitmap, and nothing may follow it.
void ExpectWellFormedRle8(const QByteArray& data, int width, int height, unsigned entries,
                          const char* name)
{
    // Every code is two bytes. A nonzero first byte is a run of that many copies of the second
    // byte's index. A zero first byte is an escape: 0 ends a line, 1 ends the bitmap, 2 is a
    // delta, and 3 to 255 start that many literal indices.
    qsizetype at = 0;
    for (int row = 0; row < height; ++row) {
        int x = 0;
        for (;;) {
            ASSERT_LT(at + 1, data.size()) << name << " row " << row;
            const unsigned count = U8(data, at);
            const unsigned value = U8(data, at + 1);
            at += 2;
            if (count > 0) {
                EXPECT_LT(value, entries) << name;
                x += static_cast<int>(count);
                continue;
            }
            if (value == 0 || value == 1) {
                // End of bitmap must close the last row and end of line every other row, so the
                // last row has no end of line of its own.
                EXPECT_EQ(value == 1, row == height - 1) << name << " row " << row;
                break;
            }
            ASSERT_NE(value, 2u) << name << " uses a delta";
            for (unsigned i = 0; i < value; ++i) {
                EXPECT_LT(U8(data, at + i), entries) << name;
            }
            // Literal stretches are padded to an even length: 3 literals take 4 bytes.
            at += value + (value % 2);
            x += static_cast<int>(value);
        }
        // Each row must add up to exactly the width, so no run crosses into the next row.
        ASSERT_EQ(x, width) << name << " row " << row;
    }
    // Nothing may follow the end-of-bitmap code.
    EXPECT_EQ(at, data.size()) << name;
}

TEST(ResourceFormat, BitmapsHaveTheirSizeDepthCompressionAndPalette)
{
    for (const BmpCase& c : kBitmaps) {
        const QByteArray b =
            Embedded(QStringLiteral(":/pictures/%1.bmp").arg(QLatin1String(c.name)));
        // 54 bytes are the 14-byte file header and the 40-byte info header.
        ASSERT_GE(b.size(), 54) << c.name;
        EXPECT_EQ(b.left(2), "BM") << c.name;
        EXPECT_EQ(U32(b, 2), static_cast<std::uint32_t>(b.size())) << c.name;
        const std::uint32_t offset = U32(b, 10);
        // Pixels start after the headers and 4 bytes per palette entry: 255 entries put them at
        // 1074. The digits have no palette, so theirs start at 54.
        EXPECT_EQ(offset, 54 + 4 * c.paletteEntries) << c.name;
        EXPECT_EQ(U32(b, 14), 40u) << c.name;
        EXPECT_EQ(static_cast<std::int32_t>(U32(b, 18)), c.width) << c.name;
        // A positive height: rows are stored bottom-up.
        EXPECT_EQ(static_cast<std::int32_t>(U32(b, 22)), c.height) << c.name;
        // One plane, then bits per pixel, then the compression code.
        EXPECT_EQ(U16(b, 26), 1u) << c.name;
        EXPECT_EQ(U16(b, 28), c.bits) << c.name;
        EXPECT_EQ(U32(b, 30), c.compression) << c.name;
        // The stored image size must match the actual pixel data.
        EXPECT_EQ(U32(b, 34), b.size() - offset) << c.name;
        EXPECT_EQ(U32(b, 46), c.paletteEntries) << c.name;
        if (c.compression == 1) {
            ExpectWellFormedRle8(b.mid(offset), c.width, c.height, c.paletteEntries, c.name);
        } else {
            // Uncompressed 24-bit rows are padded to whole 4-byte groups: 50 × 3 = 150 rounds to
            // 152, times 75 rows gives 11400 bytes.
            EXPECT_EQ(b.size() - offset, (c.width * 3 + 3) / 4 * 4 * c.height) << c.name;
        }
        const QImage decoded = QImage::fromData(b, "BMP");
        EXPECT_EQ(decoded.size(), QSize(c.width, c.height)) << c.name;
    }
}

TEST(ResourceFormat, DigitRowsAreStoredBottomUp)
{
    const QByteArray b = Embedded(QStringLiteral(":/pictures/8.bmp"));
    // 152 is the padded 24-bit row size of a 50-pixel row.
    const int stride = 152;
    auto storedRed = [&](int storedRow, int x) {
        // Pixels are stored blue, green, red, so red is the third byte. Stored row r holds picture
        // row 74 - r.
        return U8(b, 54 + storedRow * stride + x * 3 + 2);
    };
    // Picture row 70 (the bottom bar) is stored fifth; picture row 2 (ground) near the end.
    EXPECT_EQ(storedRed(74 - 70, 23), 0xEEu);
    EXPECT_EQ(storedRed(74 - 2, 23), 0x00u);
    // Byte 0 of the same pixel is blue.
    EXPECT_EQ(U8(b, 54 + (74 - 2) * stride + 23 * 3), 0x11u);  // blue of the #000011 ground
}

TEST(ResourceFormat, PlaceholderIsASingleImageGif89aWithoutExtensions)
{
    const QByteArray g = Embedded(QStringLiteral(":/pictures/placeholder.gif"));
    // 13 bytes of signature and screen descriptor, 768 bytes for a 256-entry colour table, and
    // room for at least an image descriptor.
    ASSERT_GT(g.size(), 13 + 768 + 10);
    EXPECT_EQ(g.left(6), "GIF89a");
    EXPECT_EQ(U16(g, 6), 200u);
    EXPECT_EQ(U16(g, 8), 200u);
    EXPECT_EQ(U8(g, 10) & 0x80u, 0x80u);  // global colour table
    // The low three bits n give 2^(n+1) entries: 7 means 256.
    EXPECT_EQ(U8(g, 10) & 0x07u, 7u);     // of 256 entries
    std::set<QRgb> palette;
    for (int i = 0; i < 256; ++i) {
        palette.insert(qRgb(static_cast<int>(U8(g, 13 + i * 3)),
                            static_cast<int>(U8(g, 14 + i * 3)),
                            static_cast<int>(U8(g, 15 + i * 3))));
    }
    // The three colours that the placeholder test looks for must be in the table exactly.
    for (const QRgb colour : {qRgb(4, 4, 4), qRgb(252, 252, 252), qRgb(4, 4, 252)}) {
        EXPECT_TRUE(palette.count(colour)) << std::hex << colour;
    }
    // Straight to one image descriptor: no extension block (0x21) anywhere before it.
    qsizetype at = 13 + 768;
    // 0x2C, the image separator, must come right after the colour table, so no 0x21 extension
    // block sits before it.
    ASSERT_EQ(U8(g, at), 0x2Cu);
    EXPECT_EQ(U16(g, at + 5), 200u);
    EXPECT_EQ(U16(g, at + 7), 200u);
    EXPECT_EQ(U8(g, at + 9) & 0xC0u, 0u);  // no local table, not interlaced
    // The LZW minimum code size is 8 bits, matching 256 colours.
    EXPECT_EQ(U8(g, at + 10), 8u);
    at += 11;
    // Image data is a chain of sub-blocks, each a length byte followed by that many bytes, ending
    // at a zero length.
    while (U8(g, at) != 0) {
        at += 1 + U8(g, at);
        ASSERT_LT(at, g.size());
    }
    // After the zero-length block comes only the 0x3B trailer, so a second image or trailing bytes
    // would fail here.
    EXPECT_EQ(at + 2, g.size());  // block terminator, then the trailer and nothing more
    EXPECT_EQ(U8(g, at + 1), 0x3Bu);
    QImageReader reader(QStringLiteral(":/pictures/placeholder.gif"));
    EXPECT_EQ(reader.imageCount(), 1);
    EXPECT_EQ(reader.read().size(), QSize(200, 200));
}

TEST(ResourceFormat, ProgramIconHoldsItsThreeImages)
{
    const QByteArray ico = Embedded(QStringLiteral(":/icons/brawlquasar.ico"));
    ASSERT_GE(ico.size(), 6 + 3 * 16);
    // Reserved 0, type 1 for an icon, then three directory entries of 16 bytes each.
    EXPECT_EQ(U16(ico, 0), 0u);
    EXPECT_EQ(U16(ico, 2), 1u);
    ASSERT_EQ(U16(ico, 4), 3u);
    const struct {
        unsigned size, colours, bits;
    } expected[] = {{32, 2, 1}, {32, 16, 4}, {16, 16, 4}};
    for (int i = 0; i < 3; ++i) {
        const qsizetype entry = 6 + i * 16;
        EXPECT_EQ(U8(ico, entry), expected[i].size) << i;
        EXPECT_EQ(U8(ico, entry + 1), expected[i].size) << i;
        EXPECT_EQ(U8(ico, entry + 2), expected[i].colours) << i;
        EXPECT_EQ(U16(ico, entry + 6), expected[i].bits) << i;
        // Each entry gives the image's byte count and its offset in the file. Both must stay
        // inside the file.
        const std::uint32_t bytes = U32(ico, entry + 8);
        const std::uint32_t offset = U32(ico, entry + 12);
        ASSERT_LE(offset + bytes, static_cast<std::uint32_t>(ico.size())) << i;
        EXPECT_EQ(U32(ico, offset), 40u) << i;
        EXPECT_EQ(U32(ico, offset + 4), expected[i].size) << i;
        // The height counts the picture and its transparency mask stacked, so it is twice the
        // width.
        EXPECT_EQ(U32(ico, offset + 8), expected[i].size * 2) << i;  // picture and mask
        EXPECT_EQ(U16(ico, offset + 14), expected[i].bits) << i;
        // Rows are padded to 32 bits. At 32 pixels and 4 bits that is 128 bits, or 16 bytes. A
        // 16-pixel mask row of 16 bits still takes 4 bytes.
        const unsigned stride = (expected[i].size * expected[i].bits + 31) / 32 * 4;
        const unsigned maskStride = (expected[i].size + 31) / 32 * 4;
        // Header, a palette of 4 bytes per colour, then picture and mask rows. For 32 pixels at 4
        // bits: 40 + 64 + (16 + 4) × 32 = 744.
        EXPECT_EQ(bytes,
                  40 + 4 * (1u << expected[i].bits) + (stride + maskStride) * expected[i].size)
            << i;
    }
    QImageReader reader(QStringLiteral(":/icons/brawlquasar.ico"));
    // Qt's own reader must find the same three images.
    ASSERT_EQ(reader.imageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        EXPECT_EQ(image.size(),
                  QSize(static_cast<int>(expected[i].size), static_cast<int>(expected[i].size)))
            << i;
    }
}

}  // namespace
}  // namespace brawl
