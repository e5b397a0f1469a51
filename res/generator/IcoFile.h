#pragma once

#include "res/generator/IndexedPicture.h"

#include <QByteArray>

#include <vector>

// Windows icon files.
namespace brawl::ico {

// An icon group of the given images in the given order. Each image is stored as a bitmap of 1
// bit per pixel (a palette of 2 entries) or 4 bits per pixel (up to 16 entries), bottom-up,
// followed by its 1-bit transparency mask. Expects widths and heights of at most 256.
QByteArray Group(const std::vector<IndexedPicture>& images);

}  // namespace brawl::ico
