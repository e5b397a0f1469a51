#include "Monkey.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace brawl {
namespace {

// The seed and length of a run: BRAWL_MONKEY_SEED and BRAWL_MONKEY_EVENTS when set.
constexpr std::uint32_t DefaultSeed = 20240607;
constexpr int DefaultEvents = 100000;

template <class T>
T FromEnvironment(const char* name, T fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? static_cast<T>(std::stoull(value)) : fallback;
}

// Runs the monkey for the seed and length of the environment (`defaultEvents` by default), with
// the computer as player 2 at level `computer` if given, and expects every check to hold.
void RunMonkey(int defaultEvents, std::optional<Level> computer)
{
    const auto seed = FromEnvironment<std::uint32_t>("BRAWL_MONKEY_SEED", DefaultSeed);
    const int events = FromEnvironment<int>("BRAWL_MONKEY_EVENTS", defaultEvents);
    std::printf("monkey: seed %u, %d events (replay: BRAWL_MONKEY_SEED=%u)\n", seed, events, seed);
    std::fflush(stdout);

    const auto started = std::chrono::steady_clock::now();
    Monkey monkey(seed, computer);
    const std::string broken = monkey.Run(events);
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("monkey: %.1f s\n%s", seconds, monkey.Tally().c_str());
    EXPECT_TRUE(broken.empty()) << "seed " << seed << ", " << broken;
}

TEST(Monkey, RandomUseOfEveryWindowKeepsEveryReadoutPhaseAndListConsistent)
{
    RunMonkey(DefaultEvents, std::nullopt);
}

// The computer's answers come due about as often as the clock ticks. When it may move does not
// depend on its level; the beginner's level plays. A fifth of the events keeps the run within
// its time under AddressSanitizer on a busy machine.
TEST(Monkey, AgainstTheComputerItMovesOnlyForPlayer2OfARunningFight)
{
    RunMonkey(DefaultEvents / 5, Level::Easy);
}

}  // namespace
}  // namespace brawl
