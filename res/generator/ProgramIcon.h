#pragma once

#include "res/generator/IndexedPicture.h"

#include <QImage>

#include <vector>

namespace brawl {

// The program icon: a generic application window (frame, title bar with caption buttons, client
// area with lines of content).
class ProgramIcon {
public:
    // The three images of the icon file, in its order: 32 x 32 in 2 colours, 32 x 32 in 16
    // colours, 16 x 16 in 16 colours, each drawn pixel by pixel for its size.
    static std::vector<IndexedPicture> IconImages();
    // The same design at any size for desktop packaging, with a transparent surround. Sizes up
    // to 32 reuse the pixel-drawn images; larger ones are drawn anti-aliased.
    static QImage Png(int size);
};

}  // namespace brawl
