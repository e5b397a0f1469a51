#pragma once

#include "res/generator/IndexedPicture.h"

#include <QByteArray>
#include <QImage>

// Device-independent bitmap files (BITMAPFILEHEADER + BITMAPINFOHEADER), rows bottom-up.
namespace brawl::bmp {

// 24 bits per pixel, uncompressed, rows padded to four bytes.
QByteArray Rgb24(const QImage& image);
// 8 bits per pixel, run-length encoded (BI_RLE8), with the picture's palette, whose size (up
// to 256 entries) is written as the count of colours used.
QByteArray Rle8(const IndexedPicture& picture);
// The BI_RLE8 pixel data alone: per row, runs of one index (count, index) and literal stretches
// (0, count >= 3, indices, padded to an even length), each row closed by end-of-line (0, 0)
// except the last, closed by end-of-bitmap (0, 1). Rows go bottom to top.
QByteArray EncodeRle8(const IndexedPicture& picture);

}  // namespace brawl::bmp
