#pragma once

#include "opponent/FightState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace brawl {

// A table of moves for every fight from some hit points down, in the compact form that
// opponent/generator writes. It is read only where a fight asks: for the counters of that
// fight, the moves are decoded in order up to the fight's hit points, into a buffer of the
// table's own that the next fight with the same counters reads on from.
//
// The form, numbers little-endian: Tag; the hit points P (16 bits); the tolerances the moves
// were chosen with, in millionths of a win (32 bits each): against the best move, and against
// the best answer to the rotation among those; for every counters code (see
// FightState::CountersCode) the offset of its moves after the header (32 bits), Absent for
// counters that no fight reaches. A code's moves cover the fights with both fighters at 1 to P
// points, in rows of the waiting fighter's points, each row by the mover's points, lowest
// first; they are written as tokens of one byte and more: the low three bits are a move less
// one (0 to 3) for a run of that move, or CopyAbove for a run of cells that repeat the cell a
// row earlier; bit 3 says that more bytes of the length follow; the high four bits are the
// length less one, and each further byte adds seven bits above those (bit 7: more follow).
class MoveTable {
public:
    static constexpr std::array<char, 8> Tag{'b', 'q', 'm', 'o', 'v', 'e', 's', '1'};
    static constexpr std::size_t HeaderSize = Tag.size() + 2 + 4 + 4 + 4 * FightState::CounterCodes;
    static constexpr std::uint32_t Absent = 0xFFFFFFFF;
    static constexpr int CopyAbove = 4;
    static constexpr int MoreLength = 8;

    // Reads `bytes`, which outlive the table and hold a whole table in the form above. Nothing
    // is read, and nothing allocated, before the first Move.
    explicit MoveTable(std::span<const std::uint8_t> bytes);

    // The move (1 to 4) the table gives for `state`, or std::nullopt when `state` lies outside
    // it: more hit points than the table's, or counters it has no moves for.
    std::optional<int> Move(const FightState& state);

    // The hit points the table starts from; its tolerances, as chances of winning.
    std::int16_t Points() const;
    double BestTolerance() const;
    double RotationTolerance() const;

private:
    std::uint32_t Number(std::size_t at, int bytes) const;

    std::span<const std::uint8_t> bytes_;
    // The moves of one counters code decoded so far, and where its tokens go on.
    std::vector<std::uint8_t> moves_;
    int decodedCode_ = -1;
    std::size_t decoded_ = 0;
    std::size_t next_ = 0;
};

}  // namespace brawl
