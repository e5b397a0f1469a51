#pragma once

#include "battle/BoutView.h"
#include "battle/RandomSource.h"
#include "data/FighterTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brawl {

// The rules of a fight behind one battle window: turns, keys, the fight clock, hit
// points, knock-out and time-out, and the four moves. It drives the window only through
// BoutView. The window calls Load once, first; then Start, Stop, Tick (every 1000 ms
// while the clock runs) and KeyDown (every key press, in every phase). To fill its
// choosers it reads Fighters(1, row) for row 0..LastFighter; on a chooser change it
// calls FindFighterRow (row 0 when not found), ChangeAttack and PortraitKey.
//
// The 16-bit fields saturate at -32768 and 32767 rather than wrap, so hit points and
// counters lowered by moves made outside a fight never come round to positive values.
class Bout {
public:
    static constexpr std::int16_t StartingPoints = 600;
    static constexpr std::int16_t FightSeconds = 300;
    static constexpr std::uint32_t LitPlayer1 = 0xFF0000;
    static constexpr std::uint32_t LitPlayer2 = 0x0000FF;
    static constexpr std::uint32_t Unlit = 0x000000;
    // The moves' numbers: a hit does its lowest damage plus a roll of 0 to RollSpan - 1; a
    // guard takes a quarter off (GuardFactor), a weakening halves; counters start at these.
    static constexpr std::int16_t PlainHitLowest = 25;
    static constexpr std::int16_t HeavyHitLowest = 135;
    static constexpr std::int16_t RollSpan = 50;
    static constexpr double GuardFactor = 0.75;
    static constexpr std::int16_t WeakenTurns = 2;
    static constexpr std::int16_t GuardTurns = 5;
    static constexpr std::int16_t CoolDownMoves = 2;

    Bout(BoutView& view, RandomSource& random);  // both outlive the Bout
    Bout(const Bout&) = delete;
    Bout& operator=(const Bout&) = delete;

    // Fills the table, sets the fight length and the clock readout to 5:00, reseeds the
    // random source.
    void Load();
    // Begins a fight: 600 hit points each, counters 0, player 1 on turn, clock running.
    // Leaves TimeLeft, the clock readout, the turn lights and the caption as they are.
    void Start();
    // Ends the fight at the next tick (TimeLeft = 1).
    void Stop();
    // One second of the fight clock.
    void Tick();
    // Any key press, with its Windows virtual-key code: 49..52 are player 1's moves 1..4
    // (main keyboard), 97..100 player 2's (numeric keypad). Works in every phase.
    void KeyDown(std::int16_t keyCode);

    // The row named exactly `name` among rows 0..LastFighter, or std::nullopt.
    std::optional<std::int16_t> FindFighterRow(std::string_view name) const;
    // The five-line CR LF move list of `row`, headed by `name` as passed.
    std::string ChangeAttack(std::string_view name, std::int16_t row) const;

    // Re-reads both chooser names; if `keyCode` is a move key of the player on turn,
    // runs that move for the fighter in ActorRow, passes the turn and switches the
    // lights. ActorRow keeps its value when the actor's name is not found.
    void GoFight(std::int16_t keyCode);
    // Shows fighter 1's (2's) hit-point readout for `points` (at most 999). At 0 or
    // less, first shows the knock-out message naming the other fighter, then 000, and
    // sets TimeLeft to 1 so the next tick ends the fight.
    void ChangePoints01(std::int16_t points);
    void ChangePoints02(std::int16_t points);
    // Shows the clock readout for `seconds` (0 to 599). Below 1, first ends the fight:
    // "Game Over.", clock stopped, choosers and START enabled, STOP disabled, TimeLeft
    // back to TimeLimit; the readout still shows the value passed.
    void ChangeTime(std::int16_t seconds);

    // The four moves of the fighter in `row` (0..19) for `player` (1 or 2): plain hit,
    // weaken, heavy hit, guard. Each reports one sentence to the history and caption;
    // moves 1 and 3 draw one random number and refresh both hit-point readouts.
    // Throw std::out_of_range / std::invalid_argument for a row or player outside these.
    void Attack1(std::int16_t row, std::int16_t player);
    void Attack2(std::int16_t row, std::int16_t player);
    void Attack3(std::int16_t row, std::int16_t player);
    void Attack4(std::int16_t row, std::int16_t player);

    FighterTable Fighters;
    std::int16_t LastFighter = 0;
    std::int16_t TimeLimit = 0;
    std::int16_t TimeLeft = 0;
    std::int16_t Turn = 0;
    std::int16_t ActorRow = 0;
    std::string Fighter01Name;
    std::string Fighter02Name;
    std::int16_t Points01 = 0;
    std::int16_t Points02 = 0;
    std::int16_t AttackDown01 = 0;
    std::int16_t AttackDown02 = 0;
    std::int16_t DefenseUp01 = 0;
    std::int16_t DefenseUp02 = 0;
    std::int16_t Tired01 = 0;
    std::int16_t Tired02 = 0;

private:
    // One fighter's fields, seen from a move.
    struct Side {
        const std::string& Name;
        std::int16_t& Points;
        std::int16_t& AttackDown;
        std::int16_t& DefenseUp;
        std::int16_t& Tired;
    };
    Side SideOf(std::int16_t player);
    std::int16_t RollDamage(std::int16_t lowest);
    void Report(const std::string& sentence);
    void ChangePoints(std::int16_t player, std::int16_t points, const std::string& winner);

    BoutView& view_;
    RandomSource& random_;
};

}  // namespace brawl
