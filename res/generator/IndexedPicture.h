#pragma once

#include <QRgb>

#include <cstdint>
#include <vector>

namespace brawl {

// A palette picture: one palette index per pixel, rows top to bottom.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;
    std::vector<std::uint8_t> pixels;
    // For icons: true where the pixel is see-through; empty when every pixel is opaque.
    std::vector<bool> transparent;

    std::uint8_t At(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

}  // namespace brawl
