/*
 * Tests the Bout rules through FightFixture. The fixture's view records each display change as a
 * string, Take hands back what was recorded since the last Take, and Press returns the calls
 * caused by one key. Readouts show each decimal digit as a picture number, with 10 standing for 0.
 * The tests pin down the order of calls, the clock's 300-tick life, how a knock-out or Stop sets
 * TimeLeft to 1 so the next tick ends the fight, and that hit points and counters stop at the
 * lowest int16 value instead of wrapping.
 */
#include "FightFixture.h"

#include <algorithm>
#include <limits>

namespace brawl {
namespace {

using BoutRules = FightFixture;

// The exact calls made when a fight ends at a tick, whether by time, Stop or knock-out.
const Calls TimeOut{"message: Game Over.", "clock off", "choosers on", "stop off", "start on",
                    "time: 10 10 10"};

TEST_F(BoutRules, LoadFillsTheTableShowsFiveMinutesAndReseeds)
{
    // Load shows 5:00, reseeds the random source once and fills 19 fighter rows.
    bout.Load();
    EXPECT_EQ(view.Take(), Calls{"time: 5 10 10"});
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(bout.LastFighter, 19);
    EXPECT_EQ(bout.Turn, 1);
    EXPECT_EQ(bout.TimeLimit, 300);
    EXPECT_EQ(bout.TimeLeft, 300);
    EXPECT_EQ(bout.Fighters(1, 19), "Zestra Hopple");
    EXPECT_EQ(bout.FindFighterRow("Zestra Hopple"), std::optional<std::int16_t>{19});
    // The attack list uses CRLF line ends, including after the last line.
    EXPECT_EQ(
        bout.ChangeAttack("Ash", 3),
        "Ash's attacks follow:\r\n1: Punch\r\n2: BadgeBrag\r\n3: Pikachu\r\n4: Stubborness\r\n");
}

// Points show three digits, with a leading zero also shown as 10: 45 reads "10 4 5". The clock
// shows minutes, then tens and units of seconds: 299 s is 4:59, "4 5 9".
TEST_F(BoutRules, ReadoutsShowEachDigitWithPictureTenForZero)
{
    Load("Ash", "Brock");
    const struct {
        std::int16_t points;
        const char* pictures;
    } points[] = {
        {600, "6 10 10"}, {575, "5 7 5"}, {45, "10 4 5"}, {100, "1 10 10"}, {1, "10 10 1"},
    };
    for (const auto& p : points) {
        bout.ChangePoints01(p.points);
        bout.ChangePoints02(p.points);
        EXPECT_EQ(view.Take(), (Calls{std::string("points 1: ") + p.pictures,
                                      std::string("points 2: ") + p.pictures}))
            << p.points;
    }
    // Changing the points readouts leaves the clock untouched.
    EXPECT_EQ(bout.TimeLeft, 300);

    const struct {
        std::int16_t seconds;
        const char* pictures;
    } clock[] = {
        {300, "5 10 10"}, {299, "4 5 9"}, {60, "1 10 10"}, {59, "10 5 9"}, {1, "10 10 1"},
    };
    for (const auto& c : clock) {
        bout.ChangeTime(c.seconds);
        EXPECT_EQ(view.Take(), Calls{std::string("time: ") + c.pictures}) << c.seconds;
    }
}

TEST_F(BoutRules, NoHitPointsLeftIsAKnockOutNamingTheOtherFighter)
{
    Load("Ash", "Brock");
    bout.Fighter01Name = "Ash";
    bout.Fighter02Name = "Brock";
    // The cases include the lowest int16 value, to check the knock-out test at the end of the
    // range.
    const std::int16_t knockedOut[] = {0, -1, -40, std::numeric_limits<std::int16_t>::min()};
    for (const auto points : knockedOut) {
        // Reset each round because a knock-out drops TimeLeft to 1.
        bout.TimeLeft = 300;
        bout.ChangePoints01(points);
        EXPECT_EQ(view.Take(), (Calls{"message: GAME OVER!  Brock WINS!!!", "points 1: 10 10 10"}))
            << points;
        EXPECT_EQ(bout.TimeLeft, 1);
        bout.ChangePoints02(points);
        EXPECT_EQ(view.Take(), (Calls{"message: GAME OVER!  Ash WINS!!!", "points 2: 10 10 10"}))
            << points;
    }
}

TEST_F(BoutRules, StartSetsUpTheFightButKeepsLightsCaptionAndClock)
{
    Load("Ash", "Brock");
    // Pressed before Start so the test can check that Start keeps the lights this move set.
    Press(P1Move2);  // the last move before START was player 1's
    bout.AttackDown01 = bout.AttackDown02 = bout.DefenseUp01 = bout.DefenseUp02 = 7;
    bout.Tired01 = bout.Tired02 = 7;
    bout.TimeLeft = 42;
    bout.Start();
    EXPECT_EQ(view.Take(), (Calls{"choosers off", "clear history", "clock on", "stop on",
                                  "start off", "points 1: 6 10 10", "points 2: 6 10 10"}));
    EXPECT_EQ(bout.Turn, 1);
    // Start leaves the clock as it was: 42 stays 42.
    EXPECT_EQ(bout.TimeLeft, 42);
    EXPECT_EQ(bout.Points01, 600);
    EXPECT_EQ(bout.Points02, 600);
    for (const auto counter : {bout.AttackDown01, bout.AttackDown02, bout.DefenseUp01,
                               bout.DefenseUp02, bout.Tired01, bout.Tired02}) {
        EXPECT_EQ(counter, 0);
    }
    // Turn is back to 1, so player 1 may move again, and the move lights player 2's lamp.
    EXPECT_EQ(Press(P1Move2).back(), "light 2: #0000FF");
}

TEST_F(BoutRules, TheClockRunsOutAtThe300thTickAndTheNextFightStartsAfresh)
{
    StartFight();
    EXPECT_EQ(view.Take(), Calls{});
    // The first tick takes 300 to 299, shown as 4:59.
    bout.Tick();
    EXPECT_EQ(view.Take(), Calls{"time: 4 5 9"});
    // Ticks 2 to 299 bring the clock down to 1 second.
    for (int tick = 2; tick < 300; ++tick) {
        bout.Tick();
    }
    EXPECT_EQ(view.Take().back(), "time: 10 10 1");
    // The 300th tick ends the fight and resets TimeLeft to 300.
    bout.Tick();
    EXPECT_EQ(view.Take(), TimeOut);
    EXPECT_EQ(bout.TimeLeft, 300);

    // The readout keeps 0:00 through START and jumps to 4:59 at the first tick.
    bout.Start();
    for (const auto& call : view.Take()) {
        EXPECT_NE(call.rfind("time:", 0), 0u) << call;
    }
    int ticks = 0;
    // Counts ticks until the fight ends; the 1000 cap stops a broken clock from looping forever.
    do {
        bout.Tick();
        ++ticks;
        if (ticks == 1) {
            // view.calls is read without Take, so the loop condition still sees this tick's calls.
            EXPECT_EQ(view.calls, Calls{"time: 4 5 9"});
        }
    } while (view.Take().front() != "message: Game Over." && ticks < 1000);
    EXPECT_EQ(ticks, 300);
}

TEST_F(BoutRules, StopEndsTheFightAtTheNextTick)
{
    StartFight();
    bout.Tick();
    view.Take();
    // Stop changes nothing on screen; it only sets TimeLeft to 1.
    bout.Stop();
    EXPECT_EQ(view.Take(), Calls{});
    EXPECT_EQ(bout.TimeLeft, 1);
    EXPECT_EQ(Press(P1Move2).size(), 4u);  // moves can still be made
    bout.Tick();
    EXPECT_EQ(view.Take(), TimeOut);
    EXPECT_EQ(bout.TimeLeft, 300);
}

TEST_F(BoutRules, AKnockOutNamesTheWinnerAndEndsTheFightAtTheNextTick)
{
    StartFight();
    // 20 points minus a 60-point punch leaves -40, and the readout shows it as 000.
    bout.Points02 = 20;
    EXPECT_EQ(Press(P1Move1, {ScriptedRandom::Plain(60)}),
              (Calls{"history: Ash used Punch on Brock for 60 HP Damage!",
                     "caption: Ash used Punch on Brock for 60 HP Damage!", "points 1: 6 10 10",
                     "message: GAME OVER!  Ash WINS!!!", "points 2: 10 10 10", "light 1: #000000",
                     "light 2: #0000FF"}));
    EXPECT_EQ(bout.Points02, -40);
    EXPECT_EQ(bout.TimeLeft, 1);
    EXPECT_EQ(bout.Turn, 2);

    // Until the tick, every hit brings the message up again.
    const auto calls = Press(P2Move1, {ScriptedRandom::Plain(30)});
    // A second hit before the tick shows the winner message again, once.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "message: GAME OVER!  Ash WINS!!!"), 1);
    bout.Tick();
    EXPECT_EQ(view.Take(), TimeOut);
}

TEST_F(BoutRules, AHitBeforeTheFirstStartKnocksOutBothFightersAndEndsTheNextFightAtOnce)
{
    Load("Ash", "Brock");
    // Before the first Start both fighters count as knocked out, so one hit prints both winner
    // messages, player 2's first.
    EXPECT_EQ(Press(P1Move1, {ScriptedRandom::Plain(30)}),
              (Calls{"history: Ash used Punch on Brock for 30 HP Damage!",
                     "caption: Ash used Punch on Brock for 30 HP Damage!",
                     "message: GAME OVER!  Brock WINS!!!", "points 1: 10 10 10",
                     "message: GAME OVER!  Ash WINS!!!", "points 2: 10 10 10", "light 1: #000000",
                     "light 2: #0000FF"}));
    EXPECT_EQ(bout.TimeLeft, 1);
    EXPECT_EQ(bout.Turn, 2);

    // Start keeps TimeLeft at 1, so the first tick ends the new fight.
    bout.Start();
    view.Take();
    bout.Tick();
    EXPECT_EQ(view.Take(), TimeOut);
}

TEST_F(BoutRules, KeysThatAreNoMoveOfThePlayerOnTurnChangeNothing)
{
    StartFight();
    // Player 2's keys and arbitrary codes, including negative and extreme values.
    const std::int16_t notPlayer1s[] = {P2Move1, P2Move2, P2Move3, P2Move4, 48, 53, 96,
                                        101,     0,       13,      16,      65, -1, 32767};
    for (const auto key : notPlayer1s) {
        EXPECT_EQ(Press(key), Calls{}) << key;
        EXPECT_EQ(bout.Turn, 1) << key;
    }
    Press(P1Move2);
    // Snapshot of the counters, to show that refused keys leave them unchanged.
    const auto counters = std::array{bout.AttackDown01, bout.AttackDown02, bout.DefenseUp01,
                                     bout.DefenseUp02,  bout.Tired01,      bout.Tired02};
    const std::int16_t notPlayer2s[] = {P1Move1, P1Move2, P1Move3, P1Move4, 96, 101};
    for (const auto key : notPlayer2s) {
        EXPECT_EQ(Press(key), Calls{}) << key;
        EXPECT_EQ(bout.Turn, 2) << key;
    }
    EXPECT_EQ(counters, (std::array{bout.AttackDown01, bout.AttackDown02, bout.DefenseUp01,
                                    bout.DefenseUp02, bout.Tired01, bout.Tired02}));
    // No refused key draws a random number.
    EXPECT_EQ(random.draws, 0);
}

TEST_F(BoutRules, AHeldKeyMovesAgainOnlyAfterTheOtherPlayerHasMoved)
{
    StartFight();
    // A move gives four calls; repeats of the same key give none until the other player has moved.
    EXPECT_EQ(Press(P1Move4).size(), 4u);
    EXPECT_EQ(Press(P1Move4), Calls{});
    EXPECT_EQ(Press(P1Move4), Calls{});
    Press(P2Move2);
    EXPECT_EQ(Press(P1Move4).front(), "history: Ash's Stubborness is still in effect!");
}

TEST_F(BoutRules, AnEmptyChooserActsWithTheLastRowFound)
{
    Load("", "");
    // Both choosers are empty, so the lookup falls back to its initial row, 0.
    Press(P1Move4);  // no lookup has found a row yet: row 0
    EXPECT_EQ(bout.ActorRow, 0);
    EXPECT_EQ(view.names[1], "");

    StartFight("Ash", "");
    EXPECT_EQ(Press(P1Move2).front(),
              "history: Ash used BadgeBrag on ; 's attack down by 1/2 for two turns!");
    EXPECT_EQ(Press(P2Move4).front(), "history:  used Stubborness; Defense up 25% for five turns!");
    // Player 2's empty chooser reuses the row found for "Ash", 3.
    EXPECT_EQ(bout.ActorRow, 3);

    // A key that makes no move still re-reads the names and updates the row.
    view.names[1] = "Brock";
    // Key 65 makes no move, yet the names are read again and "Brock" moves the row to 4.
    EXPECT_EQ(Press(65), Calls{});
    EXPECT_EQ(bout.ActorRow, 4);
    EXPECT_EQ(bout.Fighter01Name, "Brock");
}

TEST_F(BoutRules, HitPointsStopAtTheLowestValueInsteadOfWrapping)
{
    Load("Ash", "Brock");
    // 500 hits of 74 points make 37000, more than int16 can hold, so both totals must stop at the
    // lowest value.
    for (int hit = 0; hit < 500; ++hit) {  // 500 x 74 hit points each, outside a fight
        Press(P1Move1, {ScriptedRandom::Plain(74)});
        Press(P2Move1, {ScriptedRandom::Plain(74)});
    }
    EXPECT_EQ(bout.Points01, std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(bout.Points02, std::numeric_limits<std::int16_t>::min());
    // Another hit at the floor still redraws both readouts.
    const auto calls = Press(P1Move1, {ScriptedRandom::Plain(74)});
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "points 1: 10 10 10"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "points 2: 10 10 10"), 1);
}

TEST_F(BoutRules, CountersStopAtTheLowestValueInsteadOfComingIntoEffect)
{
    Load("Ash", "Brock");
    // 33000 moves drive the counters past -32768, where they must stop instead of wrapping to
    // positive values.
    for (int move = 0; move < 33000; ++move) {  // outside a fight
        bout.KeyDown(P1Move2);
        bout.KeyDown(P2Move2);
    }
    view.Take();
    constexpr auto Lowest = std::numeric_limits<std::int16_t>::min();
    EXPECT_EQ(bout.Tired01, Lowest);
    EXPECT_EQ(bout.Tired02, Lowest);
    EXPECT_EQ(bout.DefenseUp01, Lowest);
    EXPECT_EQ(bout.DefenseUp02, Lowest);
    // Neither tired nor guarded: halved only, by the weakening still in store.
    EXPECT_EQ(Press(P1Move3, {ScriptedRandom::Heavy(150)}).front(),
              "history: Ash used Pikachu on Brock for 75 HP Damage!");
    // The defence counter sits at its floor, so Rock Shield comes into effect again.
    EXPECT_EQ(Press(P2Move4).front(),
              "history: Brock used Rock Shield; Defense up 25% for five turns!");
}

}  // namespace
}  // namespace brawl
