// Plays many bouts between two players without a window and prints how often each wins, with
// a 95% interval; or, with --perfect, solves a fight with fewer hit points exactly and measures
// the hard level against the perfect player there. bench/README.md records its tables.
//
//   brawl_strength [--bouts N] [--seed S] [--points P] FIRST SECOND
//   brawl_strength --perfect P [--bouts N] [--seed S]
//   brawl_strength --timing [--bouts N] [--seed S]
//
// --timing times each of hard's decisions, one at a time on one thread, in N bouts against
// the rotation, and prints the median, the 99th percentile and the worst.
//
// Players: R (a uniformly random move), C (the fixed rotation), easy, normal, hard, perfect
// (only with --points at most 200). Bouts are split between two threads, each with players of
// its own, so that a run's result depends on the seed alone, not on the timing.
#include "battle/Bout.h"
#include "opponent/Computer.h"
#include "opponent/FightState.h"
#include "opponent/Level.h"
#include "opponent/Match.h"
#include "opponent/MoveModel.h"
#include "opponent/PerfectPlay.h"
#include "opponent/RandomPlayer.h"
#include "opponent/RotationPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace brawl {
namespace {

constexpr int Threads = 2;

// A player that plays `inner`'s moves and counts how often they are among the perfect ones.
class Audited final : public Player {
public:
    Audited(Player& inner, const PerfectPlay& perfect)
        : inner_(inner),
          perfect_(perfect)
    {}
    int Choose(const FightState& state) override
    {
        const int move = inner_.Choose(state);
        ++choices;
        if (perfect_.Worth(state, move) >= perfect_.Value(state) - 1e-6)
            ++perfectChoices;
        return move;
    }
    long choices = 0;
    long perfectChoices = 0;

private:
    Player& inner_;
    const PerfectPlay& perfect_;
};

// The one solved perfect player, shared by the threads: choosing only reads its table.
class Borrowed final : public Player {
public:
    explicit Borrowed(Player& player)
        : player_(player)
    {}
    int Choose(const FightState& state) override { return player_.Choose(state); }

private:
    Player& player_;
};

std::unique_ptr<Player> Named(std::string_view name, std::uint32_t seed, PerfectPlay* perfect)
{
    if (name == "R")
        return std::make_unique<RandomPlayer>(seed);
    if (name == "C")
        return std::make_unique<RotationPlayer>();
    if (const std::optional<Level> level = LevelNamed(name))
        return std::make_unique<Computer>(*level, seed);
    if (name == "perfect" && perfect != nullptr)
        return std::make_unique<Borrowed>(*perfect);
    return nullptr;
}

// The Wilson score interval of a share at 95%.
std::pair<double, double> Interval(double share, int count)
{
    const double z = 1.959964;
    const double n = count;
    const double centre = (share + z * z / (2 * n)) / (1 + z * z / n);
    const double half =
        z * std::sqrt(share * (1 - share) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return {centre - half, centre + half};
}

void Print(std::string_view first, std::string_view second, const Match::Result& result)
{
    const int bouts = result.wins + result.draws + result.losses;
    const double share = static_cast<double>(result.wins) / bouts;
    const auto [low, high] = Interval(share, bouts);
    std::printf("%-7.*s vs %-7.*s  %6d bouts  wins %6d  draws %4d  losses %6d  "
                "won %5.1f%%  (95%%: %5.1f%% to %5.1f%%)\n",
                static_cast<int>(first.size()), first.data(), static_cast<int>(second.size()),
                second.data(), bouts, result.wins, result.draws, result.losses, 100 * share,
                100 * low, 100 * high);
}

// Times hard's decisions in `bouts` bouts against the rotation.
int Timing(int bouts, std::uint32_t seed)
{
    // Times the inner player's every choice.
    class Timed final : public Player {
    public:
        explicit Timed(Player& inner)
            : inner_(inner)
        {}
        int Choose(const FightState& state) override
        {
            const auto started = std::chrono::steady_clock::now();
            const int move = inner_.Choose(state);
            times.push_back(std::chrono::duration<double, std::milli>(
                                std::chrono::steady_clock::now() - started)
                                .count());
            return move;
        }
        std::vector<double> times;

    private:
        Player& inner_;
    };
    Computer hard(Level::Hard, seed);
    RotationPlayer rotation;
    Timed timed(hard);
    Match::Play(timed, rotation, bouts, Bout::StartingPoints, seed);
    std::vector<double>& times = timed.times;
    std::ranges::sort(times);
    const auto at = [&](double share) {
        return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
    };
    std::printf("hard: %zu decisions in %d bouts: median %.2f ms, 99th percentile %.2f ms, "
                "worst %.2f ms\n",
                times.size(), bouts, at(0.5), at(0.99), times.back());
    return 0;
}

int Run(int argc, char** argv)
{
    int bouts = 20000;
    std::uint32_t seed = 1;
    int points = 600;
    std::optional<int> perfectPoints;
    bool timing = false;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool valued = i + 1 < argc;
        if (arg == "--bouts" && valued)
            bouts = std::atoi(argv[++i]);
        else if (arg == "--seed" && valued)
            seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--points" && valued)
            points = std::atoi(argv[++i]);
        else if (arg == "--perfect" && valued)
            perfectPoints = std::atoi(argv[++i]);
        else if (arg == "--timing")
            timing = true;
        else
            names.emplace_back(arg);
    }
    if (timing)
        return Timing(bouts, seed);
    std::unique_ptr<PerfectPlay> perfect;
    if (perfectPoints || points <= 200) {
        const int solved = perfectPoints.value_or(points);
        const auto started = std::chrono::steady_clock::now();
        perfect = std::make_unique<PerfectPlay>(static_cast<std::int16_t>(solved));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::printf("solved the fight from %d hit points in %.1f s\n", solved, took.count());
        points = solved;
    }
    if (perfectPoints)
        names = {"hard", "perfect"};
    if (names.size() != 2 || bouts < 2) {
        std::fprintf(stderr, "usage: brawl_strength [--bouts N] [--seed S] [--points P] FIRST "
                             "SECOND\n       brawl_strength --perfect P [--bouts N] [--seed S]\n"
                             "       brawl_strength --timing [--bouts N] [--seed S]\n");
        return 2;
    }
    std::vector<Match::Result> results(Threads);
    std::vector<long> choices(Threads), perfectChoices(Threads);
    std::vector<std::thread> threads;
    bool named = true;
    for (int t = 0; t < Threads; ++t) {
        auto first = Named(names[0], seed * 7919 + static_cast<std::uint32_t>(t), perfect.get());
        auto second = Named(names[1], seed * 104729 + static_cast<std::uint32_t>(t), perfect.get());
        if (!first || !second) {
            named = false;
            break;
        }
        threads.emplace_back([&, t, first = std::move(first), second = std::move(second)] {
            // Even shares, so that sides still alternate within each thread.
            const int share = bouts / Threads / 2 * 2 + (t == 0 ? bouts % (2 * Threads) : 0);
            std::unique_ptr<Audited> audited;
            Player* one = first.get();
            if (perfect) {
                audited = std::make_unique<Audited>(*first, *perfect);
                one = audited.get();
            }
            results[static_cast<std::size_t>(t)] =
                Match::Play(*one, *second, share, static_cast<std::int16_t>(points),
                            seed + static_cast<std::uint32_t>(t) * 1000003u);
            if (audited) {
                choices[static_cast<std::size_t>(t)] = audited->choices;
                perfectChoices[static_cast<std::size_t>(t)] = audited->perfectChoices;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    if (!named) {
        std::fprintf(stderr, "brawl_strength: players are R, C, easy, normal, hard, and perfect "
                             "with --points at most 200\n");
        return 2;
    }
    Match::Result total;
    long allChoices = 0, allPerfect = 0;
    for (int t = 0; t < Threads; ++t) {
        total.wins += results[static_cast<std::size_t>(t)].wins;
        total.draws += results[static_cast<std::size_t>(t)].draws;
        total.losses += results[static_cast<std::size_t>(t)].losses;
        allChoices += choices[static_cast<std::size_t>(t)];
        allPerfect += perfectChoices[static_cast<std::size_t>(t)];
    }
    Print(names[0], names[1], total);
    if (allChoices > 0)
        std::printf("%s chose a perfect move in %ld of %ld choices (%.2f%%)\n", names[0].c_str(),
                    allPerfect, allChoices,
                    100.0 * static_cast<double>(allPerfect) / static_cast<double>(allChoices));
    return 0;
}

}  // namespace
}  // namespace brawl

int main(int argc, char** argv)
{
    return brawl::Run(argc, argv);
}
