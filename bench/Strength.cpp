// Plays many bouts between two players without a window and prints how often each wins, with
// a 95% interval; or, with --perfect, solves the fight from P hit points exactly (at most 600,
// the whole fight) and measures a player against the perfect player there (hard unless FIRST
// is given): its wins, how many of its choices are perfect, and the chance of winning each
// choice gives up against the best move, on average and at worst. bench/README.md records its
// tables.
//
//   brawl_strength [--bouts N] [--seed S] [--points P] FIRST SECOND
//   brawl_strength --perfect P [--solved FILE] [--exact] [--bouts N] [--seed S] [FIRST perfect]
//   brawl_strength --timing [--bouts N] [--seed S]
//
// --solved keeps the exact solution in FILE, solved once and read by later runs (the whole
// fight's takes 4.2 GB). --exact also works out the chance that FIRST, which must choose by
// the fight alone (C, hard, perfect), wins against the perfect player, over every fight either
// can reach, moving first and moving second: 4.3 GB more at 600 hit points.
//
// --timing times each of hard's decisions, one at a time on one thread, in N bouts against
// the rotation, and prints the median, the 99th percentile and the worst.
//
// Players: R (a uniformly random move), C (the fixed rotation), easy, normal, hard, perfect
// (with --perfect, or --points at most 200). Bouts are split between two threads, each with
// players of its own, so that a run's result depends on the seed alone, not on the timing.
#include "battle/Bout.h"
#include "opponent/Computer.h"
#include "opponent/FightState.h"
#include "opponent/generator/ReachedFights.h"
#include "opponent/generator/SolvedFight.h"
#include "opponent/Level.h"
#include "opponent/Match.h"
#include "opponent/MoveModel.h"
#include "opponent/PairsBySum.h"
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

// A player that plays `inner`'s moves and counts how often they are among the perfect ones,
// and how much chance of winning they give up against the best.
class Audited final : public Player {
public:
    Audited(Player& inner, const PerfectPlay& perfect)
        : inner_(inner),
          perfect_(perfect)
    {}
    int Choose(const FightState& state) override
    {
        const int move = inner_.Choose(state);
        const double lost = std::max(0.0, perfect_.Value(state) - perfect_.Worth(state, move));
        ++choices;
        if (lost <= 1e-6)
            ++perfectChoices;
        lostSum += lost;
        lostMost = std::max(lostMost, lost);
        return move;
    }
    long choices = 0;
    long perfectChoices = 0;
    double lostSum = 0;
    double lostMost = 0;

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

// The exact chance that `player`, which chooses by the fight alone, wins against `perfect`
// from both fighters at perfect.Points(): moving first, and moving second. Worked out as the
// solver works: the fights by the sum of both sides' points, lowest first, and within a pair of
// points the moves that change no points swept until the values settle; but each side makes
// its own move rather than the best.
std::pair<double, double> ExactShare(Player& player, PerfectPlay& perfect)
{
    const std::int16_t points = perfect.Points();
    const ReachedFights fights(points);
    const std::size_t count = fights.Count();

    // By side (0 the player, 1 the perfect player): its move in every fight.
    std::array<std::vector<std::uint8_t>, 2> moves{std::vector<std::uint8_t>(fights.Size()),
                                                   std::vector<std::uint8_t>(fights.Size())};
    const auto choose = [&](Player& chooser, std::size_t side, std::size_t from, std::size_t step) {
        for (std::size_t i = from; i < count; i += step) {
            for (std::int16_t waiting = 1; waiting <= points; ++waiting) {
                for (std::int16_t mover = 1; mover <= points; ++mover)
                    moves[side][fights.At(i, mover, waiting)] =
                        static_cast<std::uint8_t>(chooser.Choose(
                            FightState::WithCounters(fights.Codes()[i], mover, waiting)));
            }
        }
    };
    {
        std::vector<std::thread> helpers;
        for (std::size_t t = 0; t < static_cast<std::size_t>(Threads); ++t)
            helpers.emplace_back([&, t] { choose(perfect, 1, t, Threads); });
        choose(player, 0, 0, 1);
        for (std::thread& helper : helpers)
            helper.join();
    }

    // By side, the chance that the mover wins.
    std::array<std::vector<float>, 2> values{std::vector<float>(fights.Size()),
                                             std::vector<float>(fights.Size())};
    const auto solvePair = [&](std::int16_t low, std::int16_t high) {
        const std::array<std::int16_t, 2> sides{low, high};
        const std::size_t orders = low == high ? 1 : 2;
        const auto local = [&](std::size_t side, std::size_t order, std::size_t i) {
            return (side * orders + order) * count + i;
        };
        const auto effect = [&](std::size_t side, std::size_t order, std::size_t i) {
            return fights.EffectOf(i, moves[side][fights.At(i, sides[order], sides[1 - order])]);
        };
        // A hit's value is fixed at once; the moves that hit nothing are swept until their
        // values settle.
        std::vector<float> value(2 * orders * count, 0.5f);
        for (std::size_t side = 0; side < 2; ++side) {
            for (std::size_t order = 0; order < orders; ++order) {
                for (std::size_t i = 0; i < count; ++i) {
                    if (const ReachedFights::Effect& hit = effect(side, order, i); hit.hits)
                        value[local(side, order, i)] = static_cast<float>(
                            fights.Hit(hit, sides[order], sides[1 - order], values[1 - side]));
                }
            }
        }
        for (int sweep = 0; sweep < 10000; ++sweep) {
            double moved = 0;
            for (std::size_t side = 0; side < 2; ++side) {
                for (std::size_t order = 0; order < orders; ++order) {
                    for (std::size_t i = 0; i < count; ++i) {
                        const ReachedFights::Effect& still = effect(side, order, i);
                        if (still.hits)
                            continue;
                        const float next =
                            1 - value[local(1 - side, orders - 1 - order, still.next)];
                        float& now = value[local(side, order, i)];
                        moved = std::max(moved, static_cast<double>(std::abs(next - now)));
                        now = next;
                    }
                }
            }
            if (moved < 1e-6)
                break;
        }
        for (std::size_t side = 0; side < 2; ++side) {
            for (std::size_t order = 0; order < orders; ++order) {
                for (std::size_t i = 0; i < count; ++i)
                    values[side][fights.At(i, sides[order], sides[1 - order])] =
                        value[local(side, order, i)];
            }
        }
    };
    SolvePairsBySum(points, Threads, solvePair);
    const std::size_t start =
        fights.At(fights.CountersOf(FightState::WithCounters(0, points, points).CountersCode()),
                  points, points);
    return {values[0][start], 1 - values[1][start]};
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
    std::printf("%-7.*s won %5.1f%% moving first, %5.1f%% moving second\n",
                static_cast<int>(first.size()), first.data(),
                100.0 * result.winsLeading / std::max(1, result.led),
                100.0 * (result.wins - result.winsLeading) / std::max(1, bouts - result.led));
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
    std::string solvedFile;
    bool exact = false;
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
        else if (arg == "--solved" && valued)
            solvedFile = argv[++i];
        else if (arg == "--exact")
            exact = true;
        else if (arg == "--timing")
            timing = true;
        else
            names.emplace_back(arg);
    }
    if (timing)
        return Timing(bouts, seed);
    if (perfectPoints && names.empty())
        names = {"hard", "perfect"};
    const int solved = perfectPoints.value_or(points);
    if (names.size() != 2 || bouts < 2 || solved < 1 ||
        (perfectPoints && solved > PerfectPlay::MostPoints)) {
        std::fprintf(stderr,
                     "usage: brawl_strength [--bouts N] [--seed S] [--points P] FIRST SECOND\n"
                     "       brawl_strength --perfect P [--solved FILE] [--exact] [--bouts N] "
                     "[--seed S] [FIRST perfect]\n"
                     "       brawl_strength --timing [--bouts N] [--seed S]\n");
        return 2;
    }
    std::unique_ptr<PerfectPlay> perfect;
    if (perfectPoints || points <= 200) {
        const auto started = std::chrono::steady_clock::now();
        perfect = SolvedFight(static_cast<std::int16_t>(solved), solvedFile);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::printf("solved the fight from %d hit points in %.1f s\n", solved, took.count());
        points = solved;
    }
    std::vector<Match::Result> results(Threads);
    struct Audit {
        long choices = 0;
        long perfect = 0;
        double lostSum = 0;
        double lostMost = 0;
    };
    std::vector<Audit> audits(Threads);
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
            if (audited)
                audits[static_cast<std::size_t>(t)] = {audited->choices, audited->perfectChoices,
                                                       audited->lostSum, audited->lostMost};
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    if (!named) {
        std::fprintf(stderr, "brawl_strength: players are R, C, easy, normal, hard, and perfect "
                             "with --perfect or --points at most 200\n");
        return 2;
    }
    Match::Result total;
    Audit audit;
    for (int t = 0; t < Threads; ++t) {
        const Match::Result& result = results[static_cast<std::size_t>(t)];
        total.wins += result.wins;
        total.led += result.led;
        total.winsLeading += result.winsLeading;
        total.draws += result.draws;
        total.losses += result.losses;
        const Audit& part = audits[static_cast<std::size_t>(t)];
        audit.choices += part.choices;
        audit.perfect += part.perfect;
        audit.lostSum += part.lostSum;
        audit.lostMost = std::max(audit.lostMost, part.lostMost);
    }
    Print(names[0], names[1], total);
    if (audit.choices > 0) {
        const auto choices = static_cast<double>(audit.choices);
        std::printf("%s chose a perfect move in %ld of %ld choices (%.2f%%); chance of winning "
                    "given up a choice: mean %.5f, worst %.5f\n",
                    names[0].c_str(), audit.perfect, audit.choices,
                    100.0 * static_cast<double>(audit.perfect) / choices, audit.lostSum / choices,
                    audit.lostMost);
    }
    if (exact && perfect) {
        const auto player = Named(names[0], seed, perfect.get());
        const auto started = std::chrono::steady_clock::now();
        const auto [first, second] = ExactShare(*player, *perfect);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::printf("exactly, %s against perfect play wins %.4f%% moving first, %.4f%% moving "
                    "second, %.4f%% with sides alternated (worked out in %.1f s)\n",
                    names[0].c_str(), 100 * first, 100 * second, 50 * (first + second),
                    took.count());
    }
    return 0;
}

}  // namespace
}  // namespace brawl

int main(int argc, char** argv)
{
    return brawl::Run(argc, argv);
}
