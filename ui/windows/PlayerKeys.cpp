/*
 * Translates keys into the codes the fight reads as moves, and reads moves back out of those
 * codes. Only ForFight changes a code: while the process-wide switch is on, it turns the main
 * row's 7, 8, 9 and 0 into the keypad's 1 to 4. MoverOf, MoveOf and IsPlayer2Move read a fight
 * code purely by range, and MoveKey builds a code from a player and a move.
 */
#include "ui/windows/PlayerKeys.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brawl {
namespace {

// One flag for the whole process, shared by every caller and starting off.
bool mainRowForPlayer2 = false;

// The main keyboard's 1 and 4: player 1's moves 1 and 4.
constexpr std::int16_t Player1FirstMove = 49;
constexpr std::int16_t Player1LastMove = 52;
// The keypad's 1 and 4: player 2's moves 1 and 4 as the fight reads them.
constexpr std::int16_t Player2FirstMove = 97;
constexpr std::int16_t Player2LastMove = 100;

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
    // Matches on each pair's first value. For instance, 48 (the main row's 0) yields 100, player
    // 2's move 4. Keys not in the table pass through unchanged.
    const auto key =
        std::ranges::find(Player2MainRow, keyCode, &std::pair<std::int16_t, std::int16_t>::first);
    return key != Player2MainRow.end() ? key->second : keyCode;
}

bool PlayerKeys::IsPlayer2Move(std::int16_t fightCode)
{
    return fightCode >= Player2FirstMove && fightCode <= Player2LastMove;
}

std::int16_t PlayerKeys::MoverOf(std::int16_t fightCode)
{
    if (fightCode >= Player1FirstMove && fightCode <= Player1LastMove)
        return 1;
    return IsPlayer2Move(fightCode) ? 2 : 0;
}

// For example, 51 is player 1's and gives 51 - 49 + 1 = 3, and 99 is player 2's and gives 99 - 97
// + 1 = 3.
int PlayerKeys::MoveOf(std::int16_t fightCode)
{
    switch (MoverOf(fightCode)) {
    case 1:
        return fightCode - Player1FirstMove + 1;
    case 2:
        return fightCode - Player2FirstMove + 1;
    default:
        return 0;
    }
}

// Any player other than 1 gets the keypad's base. For instance, player 2's move 4 gives 97 + 4 - 1
// = 100.
std::int16_t PlayerKeys::MoveKey(std::int16_t player, int move)
{
    const std::int16_t first = player == 1 ? Player1FirstMove : Player2FirstMove;
    return static_cast<std::int16_t>(first + move - 1);
}

}  // namespace brawl
