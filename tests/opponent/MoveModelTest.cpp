#include "opponent/MoveModel.h"
#include "battle/Bout.h"
#include "opponent/FightState.h"
#include "opponent/Level.h"
#include "tests/support/battle/RecordingBoutView.h"
#include "tests/support/battle/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <random>

namespace brawl {
namespace {

// Random moves with random rolls, on the fight and on the model side by side, over many fights:
// after every move both show the same hit points and counters, counters the fight has counted
// below 0 included, which the model holds at 0.
TEST(MoveModel, WorksEveryMoveOutAsTheFightDoes)
{
    RecordingBoutView view;
    view.names[1] = "Ash";
    view.names[2] = "Brock";
    ScriptedRandom random;
    Bout bout(view, random);
    bout.Load();
    std::mt19937 engine(20261213);
    FightState model;
    for (int step = 0; step < 5000; ++step) {
        if (bout.Points01 <= 0 || bout.Points02 <= 0 || step == 0) {
            bout.Start();
            model = FightState::Of(bout, 1);
        }
        const std::int16_t player = bout.Turn;
        const int move = std::uniform_int_distribution<int>(1, 4)(engine);
        const int roll = std::uniform_int_distribution<int>(0, MoveModel::RollCount - 1)(engine);
        random.rolls = {(static_cast<float>(roll) + 0.5f) / MoveModel::RollCount};
        bout.KeyDown(static_cast<std::int16_t>((player == 1 ? 48 : 96) + move));
        model = MoveModel::After(model, move, roll);
        ASSERT_EQ(model, FightState::Of(bout, bout.Turn))
            << "step " << step << ": player " << player << ", move " << move << ", roll " << roll;
    }
    EXPECT_EQ(random.unscripted, 0);
}

TEST(Level, IsReadByItsNameOnly)
{
    for (const Level level : {Level::Easy, Level::Normal, Level::Hard})
        EXPECT_EQ(LevelNamed(NameOf(level)), level);
    for (const char* name : {"", "Hard", "hard ", "expert", "1"})
        EXPECT_EQ(LevelNamed(name), std::nullopt) << '"' << name << '"';
}

}  // namespace
}  // namespace brawl
