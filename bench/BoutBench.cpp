// Timings of one move of each kind and of a whole fight, through a view that draws
// nothing, so what is measured is the rules alone.
#include "battle/Bout.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

namespace brawl {
namespace {

class SilentView final : public BoutView {
public:
    void ShowMessage(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void SetClockRunning(bool) override {}
    void SetChoosersEnabled(bool) override {}
    void SetStartEnabled(bool) override {}
    void SetStopEnabled(bool) override {}
    void ClearHistory() override {}
    void AddHistory(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void SetMoveCaption(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void SetPointsPictures(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
    void SetClockPictures(std::int16_t, std::int16_t, std::int16_t) override {}
    void SetTurnLight(std::int16_t, std::uint32_t) override {}
    std::string ChosenName(std::int16_t player) override { return player == 1 ? "Ash" : "Brock"; }
};

// Repeats a fixed cycle of rolls, so every run does the same work.
class CyclingRandom final : public RandomSource {
public:
    float NextRandom() override
    {
        next_ = (next_ + 1) % Rolls.size();
        return Rolls[next_];
    }
    void SeedRandomFromClock() override { next_ = 0; }

private:
    static constexpr std::array<float, 5> Rolls{0.1f, 0.9f, 0.5f, 0.3f, 0.7f};
    std::size_t next_ = 0;
};

template <void (Bout::*Move)(std::int16_t, std::int16_t)>
void OneMove(benchmark::State& state)
{
    SilentView view;
    CyclingRandom random;
    Bout bout{view, random};
    bout.Load();
    bout.Start();
    bout.Fighter01Name = "Ash";
    bout.Fighter02Name = "Brock";
    for (auto _ : state) {
        (bout.*Move)(3, 1);
        bout.Points02 = Bout::StartingPoints;  // keep every run a hit, never a knock-out
    }
}
BENCHMARK(OneMove<&Bout::Attack1>)->Name("PlainHit");
BENCHMARK(OneMove<&Bout::Attack2>)->Name("Weaken");
BENCHMARK(OneMove<&Bout::Attack3>)->Name("HeavyHit");
BENCHMARK(OneMove<&Bout::Attack4>)->Name("Guard");

// A whole fight through the window's calls: START, alternating key presses of every
// move until a knock-out, and the tick that ends it.
void WholeFight(benchmark::State& state)
{
    SilentView view;
    CyclingRandom random;
    Bout bout{view, random};
    bout.Load();
    constexpr std::array<std::int16_t, 8> Keys{51, 97, 49, 100, 50, 99, 49, 98};
    std::int64_t moves = 0;
    for (auto _ : state) {
        bout.Start();
        for (std::size_t press = 0; bout.TimeLeft != 1; ++press) {
            bout.KeyDown(Keys[press % Keys.size()]);
            ++moves;
        }
        bout.Tick();
    }
    state.counters["moves/fight"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
}
BENCHMARK(WholeFight);

}  // namespace
}  // namespace brawl

BENCHMARK_MAIN();
