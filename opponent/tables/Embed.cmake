# Writes the C++ source OUTPUT that builds the file INPUT into the program, as the bytes that
# brawl::HardMoves() returns (opponent/HardMoves.h).
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
# Thirty-two bytes a line.
string(REGEX REPLACE "(................................................................)" "\\1\n"
       hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT} "// Written by opponent/tables/Embed.cmake from the committed table.
#include \"opponent/HardMoves.h\"

namespace brawl {
namespace {

const std::uint8_t Bytes[${size}] = {
${bytes}};

}  // namespace

std::span<const std::uint8_t> HardMoves()
{
    return Bytes;
}

}  // namespace brawl
")
