#pragma once

#include <QByteArray>

#include <cstdint>

// Appends integers in the little-endian order of the picture file formats.
namespace brawl::le {

inline void Append8(QByteArray& out, unsigned value)
{
    out.append(static_cast<char>(value & 0xFFu));
}

inline void Append16(QByteArray& out, unsigned value)
{
    Append8(out, value);
    Append8(out, value >> 8);
}

inline void Append32(QByteArray& out, std::uint32_t value)
{
    Append16(out, value & 0xFFFFu);
    Append16(out, value >> 16);
}

}  // namespace brawl::le
