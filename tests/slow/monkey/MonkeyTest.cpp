#include "Monkey.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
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

TEST(Monkey, RandomUseOfEveryWindowKeepsEveryReadoutPhaseAndListConsistent)
{
    const auto seed = FromEnvironment<std::uint32_t>("BRAWL_MONKEY_SEED", DefaultSeed);
    const int events = FromEnvironment<int>("BRAWL_MONKEY_EVENTS", DefaultEvents);
    std::printf("monkey: seed %u, %d events (replay: BRAWL_MONKEY_SEED=%u)\n", seed, events, seed);
    std::fflush(stdout);

    const auto started = std::chrono::steady_clock::now();
    Monkey monkey(seed);
    const std::string broken = monkey.Run(events);
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("monkey: %.1f s\n%s", seconds, monkey.Tally().c_str());
    EXPECT_TRUE(broken.empty()) << "seed " << seed << ", " << broken;
}

}  // namespace
}  // namespace brawl
