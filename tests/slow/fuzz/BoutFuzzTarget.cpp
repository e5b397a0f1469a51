// Fuzz target over the battle rules alone: a Bout driven through a checking view, with
// its operations, key codes, chooser texts and rolls all taken from the input. After every
// operation it checks what must hold whatever the players do, and aborts when it does not.
//
// Input layout, read from the front (a missing argument byte reads as 0):
//   op byte % 9   arguments               what the window would do
//   0 start       -                       click START (ignored while it is disabled)
//   1 stop        -                       click STOP (ignored while it is disabled)
//   2 ticks       n                       n + 1 clock ticks, while the clock runs
//   3 key         k                       press one key of a table of likely codes
//   4 raw key     hi, lo                  press any 16-bit key code
//   5 choose      c [, len, bytes...]     chooser (c & 1) + 1 shows name c >> 1 of the
//                                         roster (0..19), an empty text (20..23) or the
//                                         len % 32 bytes that follow (any other value)
//   6 rally       n, keys                 n + 1 rounds of player 1's move 49 + (keys & 3),
//                                         then player 2's move 97 + (keys >> 2 & 3)
//   7 wear out    w                       while choosing, put both fighters' hit points
//                                         and counters at -32768 + w and show both
//                                         knock-outs, as thousands of moves outside a
//                                         fight would have
//   8 end         -                       no further operations: the bytes after it
//                                         only feed rolls
// Rolls come from the back of the input, two bytes each (see FuzzInput, InputRandom).
// Load runs once, first.

#include "battle/Bout.h"
#include "CheckedBoutView.h"
#include "FuzzInput.h"
#include "InputRandom.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <string>

namespace brawl {
namespace {

constexpr std::int16_t Int16Min = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t Int16Max = std::numeric_limits<std::int16_t>::max();

// The move keys of both players, their neighbours, the modifiers and the extremes.
constexpr std::array<std::int16_t, 21> LikelyKeys{
    49, 50, 51, 52, 97, 98, 99, 100, 48, 53, 96, 101, 16, 17, 18, 13, 32, 0, -1, Int16Min, Int16Max,
};

constexpr int HeaviestHit = 184;

// The Bout fields an operation may change, as they stood before it.
struct Fields {
    std::int16_t points[3];
    std::int16_t attackDown[3];
    std::int16_t defenseUp[3];
    std::int16_t tired[3];
    std::int16_t turn;
    std::int16_t timeLeft;
    long historyLines;
    int clockShown;
};

class BoutDriver {
public:
    BoutDriver(const std::uint8_t* data, std::size_t size)
        : input_(data, size)
    {}

    void Run()
    {
        bout_.Load();
        Require(view_.clock == Bout::FightSeconds && bout_.TimeLeft == Bout::FightSeconds &&
                    bout_.TimeLimit == Bout::FightSeconds && bout_.Turn == 1,
                "Load did not set up five minutes with player 1 on turn");
        CheckAlways();
        while (input_.More() && Step()) {
        }
    }

private:
    // Runs the next operation; false at the end of the operations.
    bool Step()
    {
        switch (input_.Byte() % 9) {
        case 0:
            if (view_.startEnabled) {
                Start();
            }
            break;
        case 1:
            if (view_.stopEnabled) {
                Stop();
            }
            break;
        case 2:
            for (int n = input_.Byte(); n >= 0 && view_.clockRunning; --n) {
                Tick();
            }
            break;
        case 3:
            Press(LikelyKeys[input_.Byte() % LikelyKeys.size()]);
            break;
        case 4:
            Press(static_cast<std::int16_t>(static_cast<std::uint16_t>(input_.Word())));
            break;
        case 5:
            Choose();
            break;
        case 6:
            Rally();
            break;
        case 7:
            WearOut();
            break;
        default:
            return false;
        }
        return true;
    }

    void Start()
    {
        const Fields before = Snapshot();
        view_.inStart = true;
        bout_.Start();
        view_.inStart = false;
        Require(view_.clockRunning, "START left the clock stopped");
        Require(bout_.Points01 == Bout::StartingPoints && bout_.Points02 == Bout::StartingPoints,
                "START did not give both fighters 600 hit points");
        Require(bout_.AttackDown01 == 0 && bout_.AttackDown02 == 0 && bout_.DefenseUp01 == 0 &&
                    bout_.DefenseUp02 == 0 && bout_.Tired01 == 0 && bout_.Tired02 == 0,
                "START left a status counter set");
        Require(bout_.Turn == 1 && view_.historyLines == 0,
                "START did not give player 1 a fresh history");
        Require(bout_.TimeLeft == before.timeLeft && view_.clockShown == before.clockShown,
                "START touched the clock");
        CheckAlways();
    }

    void Stop()
    {
        const Fields before = Snapshot();
        bout_.Stop();
        Require(bout_.TimeLeft == 1, "STOP did not leave one second");
        CheckUnchangedBut(before, "STOP");
    }

    void Tick()
    {
        const Fields before = Snapshot();
        bout_.Tick();
        Require(view_.clockShown == before.clockShown + 1, "a tick did not refresh the clock once");
        if (view_.clockRunning) {
            Require(bout_.TimeLeft == before.timeLeft - 1 && view_.clock == bout_.TimeLeft,
                    "a tick did not count the clock down by one second");
        } else {
            Require(before.timeLeft == 1 && view_.clock == 0 && bout_.TimeLeft == bout_.TimeLimit,
                    "a time-out came before the last second or did not show 0:00");
        }
        CheckUnchangedBut(before, "a tick");
    }

    // One key press. Exactly the move keys of the player on turn make a move: one history
    // line, the same sentence in the caption, and the turn passes. Any other key changes
    // nothing but the chooser names the Bout read.
    void Press(std::int16_t key)
    {
        const Fields before = Snapshot();
        const int first = before.turn == 1 ? 49 : 97;
        const bool moves = key >= first && key < first + 4;
        bout_.KeyDown(key);
        if (!moves) {
            CheckUnchangedBut(before, "a key that is no move of the player on turn");
            return;
        }
        Require(view_.historyLines == before.historyLines + 1 && view_.caption == view_.lastHistory,
                "a move did not report exactly one sentence to history and caption");
        Require(bout_.Turn == 3 - before.turn, "a move did not pass the turn");
        Require(view_.clockShown == before.clockShown, "a move touched the clock readout");
        Require(bout_.TimeLeft == before.timeLeft || bout_.TimeLeft == 1,
                "a move changed the clock other than by a knock-out");
        const Fields after = Snapshot();
        for (int p = 1; p <= 2; ++p) {
            Require(after.points[p] <= before.points[p] &&
                        after.points[p] >= before.points[p] - HeaviestHit,
                    "hit points rose or fell by more than a heavy hit (wrapped?)");
            StepsDown(before.attackDown[p], after.attackDown[p], 2, "attack-halving counter");
            StepsDown(before.defenseUp[p], after.defenseUp[p], 5, "guard counter");
            StepsDown(before.tired[p], after.tired[p], 2, "cool-down counter");
        }
        CheckAlways();
    }

    // A chooser may show any text at any time as far as the rules are concerned: they
    // re-read both at every key press and must cope with names not on the roster.
    void Choose()
    {
        const std::uint8_t choice = input_.Byte();
        const std::size_t player = (choice & 1u) + 1u;
        const int pick = choice >> 1;
        if (pick < FighterTable::RowCount) {
            view_.names[player] = bout_.Fighters(1, static_cast<std::int16_t>(pick));
        } else if (pick < 24) {
            view_.names[player].clear();
        } else {
            std::string junk(input_.Byte() % 32u, '\0');
            for (char& c : junk) {
                c = static_cast<char>(input_.Byte());
            }
            view_.names[player] = junk;
        }
    }

    // Up to 256 rounds of moves in one operation; a run of rallies outside a fight takes
    // hit points and counters far below zero.
    void Rally()
    {
        const unsigned rounds = input_.Byte() + 1u;
        const std::uint8_t keys = input_.Byte();
        const auto one = static_cast<std::int16_t>(49 + (keys & 3));
        const auto two = static_cast<std::int16_t>(97 + (keys >> 2 & 3));
        for (unsigned round = 0; round < rounds; ++round) {
            Press(one);
            Press(two);
        }
    }

    // A shortcut to the bottom of the 16-bit range, which a rally reaches only after some
    // 33,000 rounds: too slow to leave to the fuzzer.
    void WearOut()
    {
        const auto worn = static_cast<std::int16_t>(Int16Min + input_.Byte());
        if (!view_.choosersEnabled) {
            return;
        }
        for (std::int16_t* field :
             {&bout_.Points01, &bout_.Points02, &bout_.AttackDown01, &bout_.AttackDown02,
              &bout_.DefenseUp01, &bout_.DefenseUp02, &bout_.Tired01, &bout_.Tired02}) {
            *field = worn;
        }
        // The last hit of such a rally would have shown both knock-outs.
        bout_.ChangePoints01(bout_.Points01);
        bout_.ChangePoints02(bout_.Points02);
        CheckAlways();
    }

    // A status counter only counts down by one, stays put, or is set to `set`: anything
    // else means it wrapped round.
    static void StepsDown(std::int16_t before, std::int16_t after, std::int16_t set,
                          const char* what)
    {
        const bool down = after == before || after == before - 1;
        if (!down && after != set) {
            std::fprintf(stderr, "%s went from %d to %d\n", what, before, after);
            Broken("a status counter jumped (wrapped?)");
        }
    }

    void CheckUnchangedBut(const Fields& before, const char* what)
    {
        const Fields after = Snapshot();
        bool same = after.turn == before.turn && after.historyLines == before.historyLines;
        for (int p = 1; p <= 2; ++p) {
            same = same && after.points[p] == before.points[p] &&
                   after.attackDown[p] == before.attackDown[p] &&
                   after.defenseUp[p] == before.defenseUp[p] && after.tired[p] == before.tired[p];
        }
        if (!same) {
            std::fprintf(stderr, "%s changed the fight\n", what);
            Broken("an operation changed more than it may");
        }
        CheckAlways();
    }

    // What holds after every operation: the window is in one of the phases (Choosing, or
    // Fighting/Ending, which look alike), the clock agrees with the phase, hit points are at
    // most 600 and their readouts show them (000 once at 0 or below).
    void CheckAlways() const
    {
        const bool choosing = !view_.clockRunning && view_.startEnabled && !view_.stopEnabled &&
                              view_.choosersEnabled;
        const bool running = view_.clockRunning && !view_.startEnabled && view_.stopEnabled &&
                             !view_.choosersEnabled;
        Require(choosing || running, "START, STOP, choosers and clock agree with no phase");
        Require(bout_.TimeLimit == Bout::FightSeconds, "the fight length changed");
        if (choosing) {
            Require(bout_.TimeLeft == bout_.TimeLimit || bout_.TimeLeft == 1,
                    "choosing with the clock neither full nor at one second");
        } else {
            Require(bout_.TimeLeft >= 1 && bout_.TimeLeft <= bout_.TimeLimit,
                    "fighting with the clock outside 0:01..5:00");
        }
        Require(bout_.Turn == 1 || bout_.Turn == 2, "the turn is no player's");
        const std::int16_t points[3] = {0, bout_.Points01, bout_.Points02};
        for (int p = 1; p <= 2; ++p) {
            Require(points[p] <= Bout::StartingPoints, "hit points above 600");
            Require(view_.points[p] < 0 || view_.points[p] == (points[p] > 0 ? points[p] : 0),
                    "a hit-point readout disagrees with the hit points");
        }
    }

    Fields Snapshot() const
    {
        return {{0, bout_.Points01, bout_.Points02},
                {0, bout_.AttackDown01, bout_.AttackDown02},
                {0, bout_.DefenseUp01, bout_.DefenseUp02},
                {0, bout_.Tired01, bout_.Tired02},
                bout_.Turn,
                bout_.TimeLeft,
                view_.historyLines,
                view_.clockShown};
    }

    FuzzInput input_;
    CheckedBoutView view_;
    InputRandom random_{input_};
    Bout bout_{view_, random_};
};

}  // namespace
}  // namespace brawl

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    brawl::BoutDriver(data, size).Run();
    return 0;
}
