/*
 * Tests the four fighter moves of Bout through FightFixture, either by pressing move keys with
 * Press or by calling a move directly with Ash and Brock. Press returns the view calls, so those
 * tests also check the turn lights and readouts. Each test writes its expected sentences, damages
 * or counters by hand and compares them with the recording view and the Bout's public counters.
 * Rolls are queued through ScriptedRandom::Plain and Heavy so that each hit lands on a chosen base
 * damage. The fixture's teardown fails any test whose moves drew a roll it did not queue.
 */
#include "FightFixture.h"

#include <algorithm>
#include <array>
#include <optional>

namespace brawl {
namespace {

using Moves = FightFixture;

// Points01, Points02, AttackDown01, AttackDown02, DefenseUp01, DefenseUp02, Tired01, Tired02
using State = std::array<int, 8>;

// Copies the eight counters in the order State lists them, so one EXPECT_EQ compares the whole
// battle state after a step and its failure message shows every counter at once.
State StateOf(const Bout& b)
{
    return {b.Points01,    b.Points02,    b.AttackDown01, b.AttackDown02,
            b.DefenseUp01, b.DefenseUp02, b.Tired01,      b.Tired02};
}

TEST_F(Moves, AshAgainstBrockPlaysOutWordForWord)
{
    StartFight("Ash", "Brock");
    const std::string tired = "Ash is too tired to use Pikachu!  No HP loss.";
    const Calls lightsTo2{"light 1: #000000", "light 2: #0000FF"};
    const Calls lightsTo1{"light 2: #000000", "light 1: #FF0000"};
    // Each `after` holds the counters in State order. Counters go on falling below zero once
    // spent: step 1 already leaves AttackDown01 and DefenseUp02 at -1.
    const struct {
        std::int16_t key;
        std::optional<float> roll;
        std::string sentence;
        Calls readouts;
        State after;
        // clang-format off
    } steps[] = {
        {P1Move3, ScriptedRandom::Heavy(150), "Ash used Pikachu on Brock for 150 HP Damage!",
         {"points 1: 6 10 10", "points 2: 4 5 10"}, {600, 450, -1, 0, 0, -1, 2, 0}},
        {P2Move2, std::nullopt,
         "Brock used Breeder's Wisdom on Ash; Ash's attack down by 1/2 for two turns!",
         {}, {600, 450, 2, 0, -1, -1, 2, -1}},
        {P1Move3, ScriptedRandom::Heavy(171), tired,
         {"points 1: 6 10 10", "points 2: 4 5 10"}, {600, 450, 1, 0, -1, -2, 2, -1}},
        {P2Move4, std::nullopt, "Brock used Rock Shield; Defense up 25% for five turns!",
         {}, {600, 450, 1, 0, -2, 5, 2, -2}},
        {P1Move1, ScriptedRandom::Plain(45), "Ash used Punch on Brock for 17 HP Damage!",
         {"points 1: 6 10 10", "points 2: 4 3 3"}, {600, 433, 0, 0, -2, 4, 1, -2}},
        {P2Move1, ScriptedRandom::Plain(30), "Brock used Vulpix on Ash for 30 HP Damage!",
         {"points 1: 5 7 10", "points 2: 4 3 3"}, {570, 433, 0, -1, -3, 4, 1, -3}},
        {P1Move3, ScriptedRandom::Heavy(184), tired,
         {"points 1: 5 7 10", "points 2: 4 3 3"}, {570, 433, -1, -1, -3, 3, 2, -3}},
    };
    // clang-format on
    int step = 0;
    // Step 5 is weakened and guarded at once: base 45 is cut by a quarter to 33.75, rounded to 34
    // and then halved to 17, so Points02 goes from 450 to 433. Steps 3 and 7 are Pikachu while
    // Tired01 is still above 0, so they do no damage but set it back to 2.
    for (const auto& s : steps) {
        ++step;
        // Every press reports its sentence to the history and then to the caption, followed by any
        // readouts and then the two light changes.
        Calls expected{"history: " + s.sentence, "caption: " + s.sentence};
        expected.insert(expected.end(), s.readouts.begin(), s.readouts.end());
        // Odd steps are player 1's moves, so light 1 goes dark and light 2 lights up; even steps
        // hand the turn back the other way.
        const Calls& lights = (step % 2 == 1) ? lightsTo2 : lightsTo1;
        expected.insert(expected.end(), lights.begin(), lights.end());
        std::vector<float> rolls;
        if (s.roll) {
            rolls.push_back(*s.roll);
        }
        EXPECT_EQ(Press(s.key, rolls), expected) << "step " << step;
        EXPECT_EQ(StateOf(bout), s.after) << "step " << step;
        // Each step uses exactly the roll it queued, including the too-tired Pikachu of steps 3
        // and 7, which draws and refreshes the readouts though it does no damage.
        EXPECT_TRUE(random.rolls.empty()) << "step " << step;
    }
    // Five draws, one for each step that queued a roll (steps 1, 3, 5, 6 and 7); moves 2 and 4 at
    // steps 2 and 4 draw none.
    EXPECT_EQ(random.draws, 5);
}

// Expected values fit rounding halves to even after each modifier: weakened 27 → 13.5 → 14 and 25
// → 12.5 → 12; guarded 26 → 19.5 → 20 and 30 → 22.5 → 22. With both modifiers, the plain hit fits
// guarding first (25 → 18.75 → 19 → 9.5 → 10) and the heavy hit fits halving first (135 → 67.5 →
// 68 → 51).
TEST_F(Moves, ModifiersApplyInTheirOrderAndRoundHalvesToEven)
{
    const struct {
        int move;  // 1 or 3
        int base;
        bool weakened;
        bool guarded;
        int damage;
        // clang-format off
    } cases[] = {
        {1, 25, false, false, 25}, {1, 74, false, false, 74},
        {1, 25, true, false, 12},  {1, 27, true, false, 14},  {1, 74, true, false, 37},
        {1, 25, false, true, 19},  {1, 26, false, true, 20},  {1, 30, false, true, 22},
        {1, 74, false, true, 56},
        {1, 25, true, true, 10},   {1, 74, true, true, 28},
        {3, 135, false, false, 135}, {3, 184, false, false, 184},
        {3, 135, true, false, 68},   {3, 137, true, false, 68},  {3, 139, true, false, 70},
        {3, 184, true, false, 92},
        {3, 135, false, true, 101},  {3, 138, false, true, 104}, {3, 142, false, true, 106},
        {3, 184, false, true, 138},
        {3, 135, true, true, 51},    {3, 184, true, true, 69},
    };
    // clang-format on
    for (const auto& c : cases) {
        StartFight();
        // The counters are set straight on the Bout; 2 and 5 are the values Breeder's Wisdom and
        // Rock Shield give them, as the tests below show.
        bout.AttackDown01 = c.weakened ? 2 : 0;
        bout.DefenseUp02 = c.guarded ? 5 : 0;
        const auto key = static_cast<std::int16_t>(c.move == 1 ? P1Move1 : P1Move3);
        Press(key, {c.move == 1 ? ScriptedRandom::Plain(c.base) : ScriptedRandom::Heavy(c.base)});
        // Points02 starts a fight at 600, as the first test's states show, so its fall from 600 is
        // the damage of this one hit.
        EXPECT_EQ(600 - bout.Points02, c.damage)
            << "move " << c.move << " base " << c.base << (c.weakened ? " weakened" : "")
            << (c.guarded ? " guarded" : "");
    }
}

TEST_F(Moves, AGuardCutsOnlyTheDamageItsHolderTakes)
{
    StartFight();
    bout.DefenseUp02 = 5;
    Press(P1Move1, {ScriptedRandom::Plain(40)});
    // The guard is on Brock, so Ash's 40 is cut by a quarter to 30, while Brock's own 40 lands on
    // Ash in full.
    EXPECT_EQ(bout.Points02, 600 - 30);
    Press(P2Move1, {ScriptedRandom::Plain(40)});
    EXPECT_EQ(bout.Points01, 600 - 40);

    StartFight();
    bout.DefenseUp01 = 5;
    // The guard is now Ash's, so his heavy 140 lands in full and Brock's 140 is cut to 105.
    Press(P1Move3, {ScriptedRandom::Heavy(140)});
    EXPECT_EQ(bout.Points02, 600 - 140);
    Press(P2Move3, {ScriptedRandom::Heavy(140)});
    EXPECT_EQ(bout.Points01, 600 - 105);
}

TEST_F(Moves, HeavyHitNeedsTwoOtherMovesOfRest)
{
    StartFight();
    const std::string hit = "Ash used Pikachu on Brock for 150 HP Damage!";
    const std::string tired = "Ash is too tired to use Pikachu!  No HP loss.";
    const struct {
        int move;  // Ash's
        bool hits;
        int tiredAfter;
        // clang-format off
    } moves[] = {
        {3, true, 2},  {3, false, 2},                // twice in a row: the second is too tired
        {1, false, 1}, {3, false, 2},                // one move of rest is not enough and restarts the wait
        {1, false, 1}, {4, false, 0}, {3, true, 2},  // two are
        {2, false, 1}, {2, false, 0}, {2, false, -1}, {3, true, 2},
    };
    // clang-format on
    int step = 0;
    // Pikachu works only while Tired01 is 0 or below. A hit sets it to 2, each other move lowers
    // it by 1, and a too-tired attempt sets it back to 2 with no damage.
    for (const auto& m : moves) {
        ++step;
        const auto hp = bout.Points02;
        // Every move other than Pikachu gets base 30, which only move 1 turns into a queued roll.
        const auto sentence = Ash(m.move, m.move == 3 ? 150 : 30);
        if (m.move == 3) {
            EXPECT_EQ(sentence, m.hits ? hit : tired) << "step " << step;
            EXPECT_EQ(hp - bout.Points02, m.hits ? 150 : 0) << "step " << step;
        }
        EXPECT_EQ(bout.Tired01, m.tiredAfter) << "step " << step;
    }
    // Every queued roll was drawn, including those of the too-tired attempts.
    EXPECT_TRUE(random.rolls.empty());
}

TEST_F(Moves, WeakeningHalvesTheNextTwoHitsAndIsNotRenewedWhileInEffect)
{
    StartFight();
    EXPECT_EQ(Brock(2),
              "Brock used Breeder's Wisdom on Ash; Ash's attack down by 1/2 for two turns!");
    EXPECT_EQ(bout.AttackDown01, 2);

    // Ash's own moves 2 and 4 leave the two halved hits in store.
    Ash(2);
    Ash(4);
    // Only hits use up a weakened hit, so moves 2 and 4 leave the counter at 2.
    EXPECT_EQ(bout.AttackDown01, 2);

    // Renewal while in effect: another sentence, the counter kept, the cool-down still falls.
    const auto tired = bout.Tired02;
    // The counter still stands at 2, above 0, so Brock's second Breeder's Wisdom is refused.
    EXPECT_EQ(Brock(2), "Brock's Breeder's Wisdom is still in effect!");
    EXPECT_EQ(bout.AttackDown01, 2);
    EXPECT_EQ(bout.Tired02, tired - 1);

    // 40 is halved to 20 and 140 to 70. These two hits bring AttackDown01 from 2 to 0, so the
    // third hit lands in full.
    EXPECT_EQ(Ash(1, 40), "Ash used Punch on Brock for 20 HP Damage!");
    EXPECT_EQ(Ash(3, 140), "Ash used Pikachu on Brock for 70 HP Damage!");
    EXPECT_EQ(bout.AttackDown01, 0);
    EXPECT_EQ(Ash(1, 40), "Ash used Punch on Brock for 40 HP Damage!");

    // Spent, it can be set again.
    EXPECT_EQ(Brock(2),
              "Brock used Breeder's Wisdom on Ash; Ash's attack down by 1/2 for two turns!");
    // At 0 the weakening counts as spent, so it is set to 2 again.
    EXPECT_EQ(bout.AttackDown01, 2);
}

TEST_F(Moves, AGuardCoversExactlyTheOpponentsNextFiveMoves)
{
    StartFight();
    EXPECT_EQ(Brock(4), "Brock used Rock Shield; Defense up 25% for five turns!");
    EXPECT_EQ(bout.DefenseUp02, 5);
    const struct {
        int move;  // Ash's
        int base;
        int damage;  // to Brock
        int guardAfter;
    } turns[] = {
        {2, 0, 0, 4},     {4, 0, 0, 3},   {1, 40, 30, 2},
        {3, 140, 105, 1}, {1, 40, 30, 0}, {1, 40, 40, -1},
    };
    int turn = 0;
    // Each of Ash's moves counts the guard down, hit or not. A hit is cut if the counter is above
    // 0 before the move, so the fifth move (1 → 0) is still cut to 30, and the sixth lands its
    // full 40.
    for (const auto& t : turns) {
        ++turn;
        const auto hp = bout.Points02;
        Ash(t.move, t.base);
        EXPECT_EQ(hp - bout.Points02, t.damage) << "Ash's move " << turn;
        EXPECT_EQ(bout.DefenseUp02, t.guardAfter) << "Ash's move " << turn;
        // Brock's own moves never count the guard down; a second guard does not renew it.
        if (turn == 1) {
            // The guard stands at 4 here, so a second Rock Shield is refused.
            EXPECT_EQ(Brock(4), "Brock's Rock Shield is still in effect!");
        } else {
            Brock(1, 30);
        }
        EXPECT_EQ(bout.DefenseUp02, t.guardAfter) << "Brock's move " << turn;
    }
    // At -1 the guard is spent and can be raised again, to 5.
    EXPECT_EQ(Brock(4), "Brock used Rock Shield; Defense up 25% for five turns!");
    EXPECT_EQ(bout.DefenseUp02, 5);
}

TEST_F(Moves, OnlyHitsDrawARandomNumberAndRefreshTheReadouts)
{
    const struct {
        std::int16_t key;
        int draws;
        bool readouts;
    } cases[] = {
        {P1Move1, 1, true},
        {P1Move2, 0, false},
        {P1Move3, 1, true},
        {P1Move4, 0, false},
    };
    for (const auto& c : cases) {
        StartFight();
        // Clears what StartFight drew, so the count holds only this press's draws.
        random.draws = 0;
        // Queues more rolls than any move needs, so the draw count alone tells which moves drew.
        random.rolls.assign(2, 0.5f);
        const auto calls = Press(c.key);
        EXPECT_EQ(random.draws, c.draws) << c.key;
        // Player 1's hit points stay at 600 whatever Ash does, so this readout line is there only
        // when the readouts were refreshed.
        const bool readouts =
            std::find(calls.begin(), calls.end(), "points 1: 6 10 10") != calls.end();
        EXPECT_EQ(readouts, c.readouts) << c.key;
    }
}

TEST_F(Moves, HitsBelowZeroLeaveNegativeHitPoints)
{
    StartFight();
    bout.Points02 = 20;
    // 20 minus a plain hit of 60 gives -40: hit points are not held at zero.
    Press(P1Move1, {ScriptedRandom::Plain(60)});
    EXPECT_EQ(bout.Points02, -40);
}

}  // namespace
}  // namespace brawl
