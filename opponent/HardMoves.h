#pragma once

#include <cstdint>
#include <span>

namespace brawl {

// The table of moves the hard computer plays by (a MoveTable), built into the program from
// opponent/tables/HardMoves.bin, which opponent/generator writes. The bytes lie in the
// program's read-only data: memory holds the parts a fight reads, not the whole.
std::span<const std::uint8_t> HardMoves();

}  // namespace brawl
