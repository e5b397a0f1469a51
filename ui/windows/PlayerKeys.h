#pragma once

#include <cstdint>

namespace brawl {

// Which keys move for whom, as the battle window hands them to the fight: the fight knows the
// main keyboard's 1 to 4 (virtual-key codes 49 to 52) for player 1 and the numeric keypad's 1
// to 4 (97 to 100) for player 2. For keyboards without a keypad, player 2 may be given the
// main keyboard's 7, 8, 9 and 0 (55, 56, 57, 48) as well: those then reach the fight as the
// keypad's 1 to 4. The keypad keeps working either way. Off unless switched on.
class PlayerKeys {
public:
    static void SetMainRowForPlayer2(bool on);
    static bool MainRowForPlayer2();
    // The code the fight gets for the key `keyCode`: the keypad's for 7, 8, 9 and 0 of the
    // main keyboard while they are player 2's, `keyCode` itself otherwise.
    static std::int16_t ForFight(std::int16_t keyCode);
    // Whether the fight reads `fightCode` as one of player 2's moves (97 to 100).
    static bool IsPlayer2Move(std::int16_t fightCode);
    // The player whose move the fight reads `fightCode` as: 1 (49 to 52), 2 (97 to 100), or 0
    // for any other key.
    static std::int16_t MoverOf(std::int16_t fightCode);
    // The move (1 to 4) `fightCode` is of whichever player, or 0 for any other key.
    static int MoveOf(std::int16_t fightCode);
    // The code the fight reads as `player`'s (1 or 2) move `move` (1 to 4).
    static std::int16_t MoveKey(std::int16_t player, int move);
};

}  // namespace brawl
