#pragma once

#include "res/generator/IndexedPicture.h"

#include <QImage>

namespace brawl {

// Reduces an opaque picture to a palette of exactly `colours` entries (1 to 256): the picture's
// own colours when it has no more than that (unused entries black), otherwise colours found by
// splitting the colour space where that removes the most squared error. Pixels map to the
// nearest entry, without dithering, so flat areas stay flat. Deterministic.
IndexedPicture Quantise(const QImage& image, int colours);

}  // namespace brawl
