#pragma once

#include "res/generator/IndexedPicture.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

// GIF89a files holding one picture.
namespace brawl::gif {

// Header, a 256-entry global colour table (the picture's palette padded with black), one image
// descriptor with no local table and no interlace, the LZW data, the trailer. No extension
// blocks. Expects a palette of at most 256 entries.
QByteArray Single(const IndexedPicture& picture);
// Variable-length LZW codes for 8-bit indices, as GIF packs them (least significant bit first):
// a clear code first, a fresh clear code whenever the table is full at 4096 entries, and the
// end-of-information code last.
QByteArray EncodeLzw(const std::vector<std::uint8_t>& indices);

}  // namespace brawl::gif
