#pragma once

#include "battle/Bout.h"
#include "tests/support/battle/RecordingBoutView.h"
#include "tests/support/battle/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace brawl {

// Virtual-key codes of the eight move keys.
enum Key : std::int16_t {
    P1Move1 = 49,
    P1Move2,
    P1Move3,
    P1Move4,
    P2Move1 = 97,
    P2Move2,
    P2Move3,
    P2Move4,
};

using Calls = std::vector<std::string>;

// A loaded Bout between a recording view and scripted rolls.
class FightFixture : public testing::Test {
protected:
    RecordingBoutView view;
    ScriptedRandom random;
    Bout bout{view, random};

    void TearDown() override
    {
        EXPECT_EQ(random.unscripted, 0)
            << "a move drew a random number that the test did not script";
    }

    // Loads the Bout with the two chooser texts given; the view's record starts empty.
    void Load(const std::string& one, const std::string& two)
    {
        view.names[1] = one;
        view.names[2] = two;
        bout.Load();
        view.Take();
    }

    // Loads and starts a fight; the view's record starts empty. The Bout holds the two
    // names as a key press would have read them, for tests that call the moves directly.
    void StartFight(const std::string& one = "Ash", const std::string& two = "Brock")
    {
        Load(one, two);
        bout.Start();
        bout.Fighter01Name = one;
        bout.Fighter02Name = two;
        view.Take();
    }

    // Runs move 1 to 4 of the fighter in `row` for `player` directly, without keys or
    // turns; a hit (move 1 or 3) first queues the roll for `base` damage before modifiers.
    // Returns the sentence it reported and clears the view's record.
    std::string Act(std::int16_t player, std::int16_t row, int move, int base = 0)
    {
        view.Take();
        switch (move) {
        case 1:
            random.rolls.push_back(ScriptedRandom::Plain(base));
            bout.Attack1(row, player);
            break;
        case 2:
            bout.Attack2(row, player);
            break;
        case 3:
            random.rolls.push_back(ScriptedRandom::Heavy(base));
            bout.Attack3(row, player);
            break;
        case 4:
            bout.Attack4(row, player);
            break;
        default:
            ADD_FAILURE() << "no move " << move;
            return {};
        }
        const auto calls = view.Take();
        const std::string prefix = "history: ";
        return calls.front().substr(prefix.size());
    }
    // Ash (row 3) as player 1 and Brock (row 4) as player 2, as StartFight names them.
    std::string Ash(int move, int base = 0) { return Act(1, 3, move, base); }
    std::string Brock(int move, int base = 0) { return Act(2, 4, move, base); }

    // Presses `key` after queueing `rolls`; returns the view calls it caused.
    Calls Press(std::int16_t key, std::vector<float> rolls = {})
    {
        random.rolls.insert(random.rolls.end(), rolls.begin(), rolls.end());
        bout.KeyDown(key);
        return view.Take();
    }
};

}  // namespace brawl
