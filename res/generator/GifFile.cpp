/*
 * Writes an indexed picture as a single-image GIF. Single emits the header, the 256-entry colour
 * table and the image descriptor, then cuts EncodeLzw's output into length-prefixed sub-blocks.
 * EncodeLzw grows a dictionary of strings keyed by (prefix code, next byte) and emits codes
 * through BitPacker, which packs codes of varying width least significant bit first. Code width
 * starts at 9 bits and grows up to 12.
 */
#include "res/generator/GifFile.h"

#include "res/generator/LittleEndian.h"

#include <unordered_map>

namespace brawl::gif {
namespace {

// With 8-bit indices, codes 0 to 255 stand for themselves, the clear code is 256, the end code is
// 257 and new strings start at 258.
constexpr unsigned kMinimumCodeSize = 8;
constexpr unsigned kClearCode = 1u << kMinimumCodeSize;
constexpr unsigned kEndCode = kClearCode + 1;
constexpr unsigned kFirstFreeCode = kClearCode + 2;
constexpr unsigned kTableLimit = 4096;
constexpr int kSubBlock = 255;

class BitPacker {
public:
    void Put(unsigned code, unsigned width)
    {
        // New bits go above the filled_ bits still pending; with filled_ below 8 and widths of at
        // most 12, at most 19 bits are ever held.
        pending_ |= static_cast<std::uint32_t>(code) << filled_;
        filled_ += width;
        while (filled_ >= 8) {
            le::Append8(bytes_, pending_);
            pending_ >>= 8;
            filled_ -= 8;
        }
    }
    QByteArray Finish()
    {
        // A last partial byte goes out with its unused high bits zero.
        if (filled_ > 0) {
            le::Append8(bytes_, pending_);
        }
        return bytes_;
    }

private:
    QByteArray bytes_;
    std::uint32_t pending_ = 0;
    unsigned filled_ = 0;
};

}  // namespace

QByteArray EncodeLzw(const std::vector<std::uint8_t>& indices)
{
    BitPacker out;
    // A string is known by (code of its prefix, last byte).
    std::unordered_map<std::uint32_t, unsigned> table;
    unsigned nextCode = kFirstFreeCode;
    unsigned width = kMinimumCodeSize + 1;
    out.Put(kClearCode, width);
    if (indices.empty()) {
        out.Put(kEndCode, width);
        return out.Finish();
    }
    unsigned current = indices.front();
    for (std::size_t i = 1; i < indices.size(); ++i) {
        // E.g. current 65 followed by byte 66 gives key 0x4142; prefix codes stay below 4096, so
        // keys never collide.
        const std::uint32_t key = (current << 8) | indices[i];
        const auto found = table.find(key);
        if (found != table.end()) {
            current = found->second;
            continue;
        }
        out.Put(current, width);
        if (nextCode < kTableLimit) {
            table.emplace(key, nextCode);
            // The decoder widens its codes once the code just added needs the next bit.
            if (nextCode == (1u << width) && width < 12) {
                // E.g. adding code 512 moves the codes from 9 to 10 bits.
                ++width;
            }
            ++nextCode;
        } else {
            // Table full: the clear code goes out at the current width (12), and both sides
            // restart at 9 bits with an empty dictionary.
            out.Put(kClearCode, width);
            table.clear();
            nextCode = kFirstFreeCode;
            width = kMinimumCodeSize + 1;
        }
        // The byte that broke the match starts the next string.
        current = indices[i];
    }
    // The string still being matched is emitted before the end code.
    out.Put(current, width);
    out.Put(kEndCode, width);
    return out.Finish();
}

QByteArray Single(const IndexedPicture& picture)
{
    QByteArray out("GIF89a");
    le::Append16(out, static_cast<unsigned>(picture.width));
    le::Append16(out, static_cast<unsigned>(picture.height));
    le::Append8(out, 0xF7);  // global table, 8-bit colour resolution, unsorted, 256 entries
    le::Append8(out, 0);     // background colour index
    le::Append8(out, 0);     // no aspect ratio
    for (std::size_t i = 0; i < 256; ++i) {
        // Palette entries past 256 are ignored; missing ones are padded with black.
        const QRgb colour = i < picture.palette.size() ? picture.palette[i] : qRgb(0, 0, 0);
        le::Append8(out, static_cast<unsigned>(qRed(colour)));
        le::Append8(out, static_cast<unsigned>(qGreen(colour)));
        le::Append8(out, static_cast<unsigned>(qBlue(colour)));
    }
    // Image separator, then a left and top position of 0.
    out.append(',');
    le::Append16(out, 0);
    le::Append16(out, 0);
    le::Append16(out, static_cast<unsigned>(picture.width));
    le::Append16(out, static_cast<unsigned>(picture.height));
    le::Append8(out, 0);  // no local table, not interlaced
    le::Append8(out, kMinimumCodeSize);
    const QByteArray data = EncodeLzw(picture.pixels);
    // Each sub-block holds 1 to 255 bytes behind its length byte; the zero byte after the loop
    // ends the data.
    for (qsizetype at = 0; at < data.size(); at += kSubBlock) {
        const QByteArray block = data.mid(at, kSubBlock);
        le::Append8(out, static_cast<unsigned>(block.size()));
        out.append(block);
    }
    le::Append8(out, 0);
    out.append(';');
    return out;
}

}  // namespace brawl::gif
