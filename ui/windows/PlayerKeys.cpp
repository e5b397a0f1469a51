#include "ui/windows/PlayerKeys.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brawl {
namespace {

bool mainRowForPlayer2 = false;

// The main keyboard's 7, 8, 9 and 0, and the keypad's 1 to 4 they stand for.
constexpr std::array<std::pair<std::int16_t, std::int16_t>, 4> Player2MainRow{{
    {55, 97},
    {56, 98},
    {57, 99},
    {48, 100},
}};

}  // namespace

void PlayerKeys::SetMainRowForPlayer2(bool on)
{
    mainRowForPlayer2 = on;
}

bool PlayerKeys::MainRowForPlayer2()
{
    return mainRowForPlayer2;
}

std::int16_t PlayerKeys::ForFight(std::int16_t keyCode)
{
    if (!mainRowForPlayer2)
        return keyCode;
    const auto key =
        std::ranges::find(Player2MainRow, keyCode, &std::pair<std::int16_t, std::int16_t>::first);
    return key != Player2MainRow.end() ? key->second : keyCode;
}

}  // namespace brawl
