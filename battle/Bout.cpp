#include "battle/Bout.h"

#include "data/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace brawl {

namespace {

constexpr std::array<std::int16_t, 3> FirstMoveKey{0, 49, 97};  // by player

std::int16_t Saturated(int value)
{
    return static_cast<std::int16_t>(std::clamp<int>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

void CountDown(std::int16_t& counter)
{
    counter = Saturated(counter - 1);
}

bool InEffect(std::int16_t counter)
{
    return counter >= 1;
}

std::int16_t Guarded(std::int16_t damage)
{
    return RoundHalfToEven(damage * Bout::GuardFactor);
}

std::int16_t Halved(std::int16_t damage)
{
    return RoundHalfToEven(damage / 2.0);
}

// Readout picture of one digit: 1..9 as themselves, 0 as picture 10.
std::int16_t Picture(int digit)
{
    return static_cast<std::int16_t>(digit == 0 ? 10 : digit);
}

std::int16_t Opponent(std::int16_t player)
{
    return player == 1 ? 2 : 1;
}

std::string HitSentence(const std::string& actor, const std::string& move,
                        const std::string& defender, std::int16_t damage)
{
    return actor + " used " + move + " on " + defender + " for " + std::to_string(damage) +
           " HP Damage!";
}

std::string StillInEffectSentence(const std::string& actor, const std::string& move)
{
    return actor + "'s " + move + " is still in effect!";
}

}  // namespace

Bout::Bout(BoutView& view, RandomSource& random)
    : view_(view),
      random_(random)
{}

void Bout::Load()
{
    LastFighter = FighterTable::RowCount - 1;
    Turn = 1;
    Fighters.Fill();
    TimeLimit = FightSeconds;
    TimeLeft = TimeLimit;
    ChangeTime(TimeLeft);
    random_.SeedRandomFromClock();
}

void Bout::Start()
{
    Points01 = StartingPoints;
    Points02 = StartingPoints;
    view_.SetChoosersEnabled(false);
    view_.ClearHistory();
    Turn = 1;
    view_.SetClockRunning(true);
    view_.SetStopEnabled(true);
    view_.SetStartEnabled(false);
    ChangePoints01(Points01);
    ChangePoints02(Points02);
    AttackDown01 = AttackDown02 = 0;
    DefenseUp01 = DefenseUp02 = 0;
    Tired01 = Tired02 = 0;
}

void Bout::Stop()
{
    TimeLeft = 1;
}

void Bout::Tick()
{
    TimeLeft = Saturated(TimeLeft - 1);
    ChangeTime(TimeLeft);
}

void Bout::KeyDown(std::int16_t keyCode)
{
    GoFight(keyCode);
}

std::optional<std::int16_t> Bout::FindFighterRow(std::string_view name) const
{
    return Fighters.FindFighterRow(name, LastFighter);
}

std::string Bout::ChangeAttack(std::string_view name, std::int16_t row) const
{
    return Fighters.ChangeAttack(name, row);
}

void Bout::GoFight(std::int16_t keyCode)
{
    Fighter01Name = view_.ChosenName(1);
    Fighter02Name = view_.ChosenName(2);
    const std::int16_t actor = Turn == 1 ? 1 : 2;
    if (const auto row = FindFighterRow(actor == 1 ? Fighter01Name : Fighter02Name)) {
        ActorRow = *row;
    }
    using Move = void (Bout::*)(std::int16_t, std::int16_t);
    static constexpr std::array<Move, 4> Moves{&Bout::Attack1, &Bout::Attack2, &Bout::Attack3,
                                               &Bout::Attack4};
    const int move = keyCode - FirstMoveKey[static_cast<std::size_t>(actor)];
    if (move < 0 || move >= static_cast<int>(Moves.size())) {
        return;
    }
    (this->*Moves[static_cast<std::size_t>(move)])(ActorRow, actor);
    const std::int16_t next = Opponent(actor);
    Turn = next;
    view_.SetTurnLight(actor, Unlit);
    view_.SetTurnLight(next, next == 1 ? LitPlayer1 : LitPlayer2);
}

void Bout::ChangePoints01(std::int16_t points)
{
    ChangePoints(1, points, Fighter02Name);
}

void Bout::ChangePoints02(std::int16_t points)
{
    ChangePoints(2, points, Fighter01Name);
}

// Hit points stay as the last fight left them until the next Start (both 0 before the first
// one), and the move keys work between fights. So a hit made between fights after a knock-out
// finds a fighter at 0 or below again: the knock-out message comes up once more and TimeLeft
// is left at 1. Start does not touch TimeLeft, so the next fight ends at its first tick.
void Bout::ChangePoints(std::int16_t player, std::int16_t points, const std::string& winner)
{
    int hundreds = points / 100;
    const int rest = points - 100 * hundreds;
    int tens = rest / 10;
    int ones = rest - 10 * tens;
    if (hundreds + tens + ones <= 0) {
        view_.ShowMessage("GAME OVER!  " + winner + " WINS!!!");
        hundreds = tens = ones = 0;
        TimeLeft = 1;
    }
    view_.SetPointsPictures(player, Picture(hundreds), Picture(tens), Picture(ones));
}

void Bout::ChangeTime(std::int16_t seconds)
{
    if (seconds < 1) {
        view_.ShowMessage("Game Over.");
        view_.SetClockRunning(false);
        view_.SetChoosersEnabled(true);
        TimeLeft = TimeLimit;
        view_.SetStopEnabled(false);
        view_.SetStartEnabled(true);
    }
    const int minutes = seconds / 60;
    const int rest = seconds - 60 * minutes;
    const int tens = rest / 10;
    const int ones = rest - 10 * tens;
    view_.SetClockPictures(Picture(minutes), Picture(tens), Picture(ones));
}

Bout::Side Bout::SideOf(std::int16_t player)
{
    if (player == 1) {
        return {Fighter01Name, Points01, AttackDown01, DefenseUp01, Tired01};
    }
    if (player == 2) {
        return {Fighter02Name, Points02, AttackDown02, DefenseUp02, Tired02};
    }
    throw std::invalid_argument("player must be 1 or 2");
}

std::int16_t Bout::RollDamage(std::int16_t lowest)
{
    const double offset = std::floor(RollSpan * static_cast<double>(random_.NextRandom()));
    return static_cast<std::int16_t>(lowest + static_cast<int>(offset));
}

void Bout::Report(const std::string& sentence)
{
    view_.AddHistory(sentence);
    view_.SetMoveCaption(sentence);
}

// Every move counts down the defender's guard once its own damage is worked out: a
// guard covers exactly the holder's opponent's next five moves, and the holder's own
// moves (the one that raised it included) leave it alone.

// The plain hit applies the defender's guard before halving for the mover's weakening; the
// heavy hit halves first. Each step rounds halves to even, so the order shows: a plain 25
// both guarded and weakened does 10 (18.75 -> 19 -> 10), halved first it would do 9.
void Bout::Attack1(std::int16_t row, std::int16_t player)
{
    const Side actor = SideOf(player);
    const Side defender = SideOf(Opponent(player));
    std::int16_t damage = RollDamage(PlainHitLowest);
    if (InEffect(defender.DefenseUp)) {
        damage = Guarded(damage);
    }
    if (InEffect(actor.AttackDown)) {
        damage = Halved(damage);
    }
    const std::string sentence = HitSentence(actor.Name, Fighters(2, row), defender.Name, damage);
    defender.Points = Saturated(defender.Points - damage);
    CountDown(actor.AttackDown);
    CountDown(actor.Tired);
    CountDown(defender.DefenseUp);
    Report(sentence);
    ChangePoints01(Points01);
    ChangePoints02(Points02);
}

// Moves 2 and 4 count down the mover's cool-down and the defender's guard but not the mover's
// own weakening: a weakened fighter keeps its halved hits in store until it hits.
void Bout::Attack2(std::int16_t row, std::int16_t player)
{
    const Side actor = SideOf(player);
    const Side defender = SideOf(Opponent(player));
    const std::string& move = Fighters(3, row);
    std::string sentence;
    if (InEffect(defender.AttackDown)) {
        sentence = StillInEffectSentence(actor.Name, move);
    } else {
        sentence = actor.Name + " used " + move + " on " + defender.Name + "; " + defender.Name +
                   "'s attack down by 1/2 for two turns!";
        defender.AttackDown = WeakenTurns;
    }
    CountDown(actor.Tired);
    CountDown(defender.DefenseUp);
    Report(sentence);
}

// The heavy hit halves for the mover's weakening before the defender's guard (the plain hit
// guards first): 135 both weakened and guarded does 51 (67.5 -> 68 -> 51). Made while too
// tired it does no damage yet still uses up one halved hit and restarts the cool-down at two
// moves, so a fighter that tries too early must rest two other moves from then on.
void Bout::Attack3(std::int16_t row, std::int16_t player)
{
    const Side actor = SideOf(player);
    const Side defender = SideOf(Opponent(player));
    const std::string& move = Fighters(4, row);
    std::int16_t damage = RollDamage(HeavyHitLowest);
    if (InEffect(actor.AttackDown)) {
        damage = Halved(damage);
    }
    if (InEffect(defender.DefenseUp)) {
        damage = Guarded(damage);
    }
    std::string sentence;
    if (InEffect(actor.Tired)) {
        damage = 0;
        sentence = actor.Name + " is too tired to use " + move + "!  No HP loss.";
    } else {
        sentence = HitSentence(actor.Name, move, defender.Name, damage);
    }
    defender.Points = Saturated(defender.Points - damage);
    CountDown(actor.AttackDown);
    actor.Tired = CoolDownMoves;
    CountDown(defender.DefenseUp);
    Report(sentence);
    ChangePoints01(Points01);
    ChangePoints02(Points02);
}

// Like move 2, leaves the mover's weakening alone.
void Bout::Attack4(std::int16_t row, std::int16_t player)
{
    const Side actor = SideOf(player);
    const Side defender = SideOf(Opponent(player));
    const std::string& move = Fighters(5, row);
    std::string sentence;
    if (InEffect(actor.DefenseUp)) {
        sentence = StillInEffectSentence(actor.Name, move);
    } else {
        sentence = actor.Name + " used " + move + "; Defense up 25% for five turns!";
        actor.DefenseUp = GuardTurns;
    }
    CountDown(actor.Tired);
    CountDown(defender.DefenseUp);
    Report(sentence);
}

}  // namespace brawl
