/*
 * Reads a move table lazily from bytes the caller owns. Header fields are read straight from the
 * bytes. Move decodes one counters code's tokens at a time, only as far as the cell asked for,
 * into a buffer that later calls for the same code read on from. Asking for another code starts
 * that decoding over.
 */
#include "opponent/MoveTable.h"

namespace brawl {

MoveTable::MoveTable(std::span<const std::uint8_t> bytes)
    : bytes_(bytes)
{}

std::int16_t MoveTable::Points() const
{
    return static_cast<std::int16_t>(Number(Tag.size(), 2));
}

double MoveTable::BestTolerance() const
{
    return Number(Tag.size() + 2, 4) / 1e6;
}

double MoveTable::RotationTolerance() const
{
    return Number(Tag.size() + 6, 4) / 1e6;
}

std::uint32_t MoveTable::Number(std::size_t at, int bytes) const
{
    std::uint32_t number = 0;
    // Little-endian: the bytes 0x2C, 0x01 give 0x012C, which is 300.
    for (int i = bytes - 1; i >= 0; --i)
        number = number << 8 | bytes_[at + static_cast<std::size_t>(i)];
    return number;
}

std::optional<int> MoveTable::Move(const FightState& state)
{
    const int points = Points();
    if (state.mover.points < 1 || state.waiting.points < 1 || state.mover.points > points ||
        state.waiting.points > points)
        return std::nullopt;
    const int code = state.CountersCode();
    const std::uint32_t offset = Number(Tag.size() + 10 + 4 * static_cast<std::size_t>(code), 4);
    if (offset == Absent)
        return std::nullopt;
    const auto row = static_cast<std::size_t>(points);
    const std::size_t cell = static_cast<std::size_t>(state.waiting.points - 1) * row +
                             static_cast<std::size_t>(state.mover.points - 1);
    // Switching code drops the cells decoded so far and restarts at that code's first token.
    if (code != decodedCode_) {
        moves_.resize(row * row);
        decodedCode_ = code;
        decoded_ = 0;
        next_ = HeaderSize + offset;
    }
    while (decoded_ <= cell) {
        const std::uint8_t first = bytes_[next_++];
        std::size_t length = first >> 4;
        // The high nibble holds the low four bits of the length less one, and each further byte
        // adds seven more bits. E.g. a nibble of 7 and a next byte 0x02 give 39, which is a run of
        // 40.
        for (int shift = 4, more = first & MoreLength; more != 0; shift += 7) {
            const std::uint8_t byte = bytes_[next_++];
            length |= static_cast<std::size_t>(byte & 0x7F) << shift;
            more = byte & 0x80;
        }
        ++length;
        const int kind = first & 7;
        for (std::size_t i = 0; i < length; ++i, ++decoded_)
            moves_[decoded_] =
                kind == CopyAbove ? moves_[decoded_ - row] : static_cast<std::uint8_t>(kind + 1);
    }
    return moves_[cell];
}

}  // namespace brawl
