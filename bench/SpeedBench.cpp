// Measures the game from the outside, on a real X display, as a player would meet it, beside
// three floors built in the same tree with the same flags:
//
//   brawl_speed_bench runs GAME MINIMAL SPLASH ONE_LABEL [RUNS]
//     starts the four programs in turn, RUNS times each (default 20), the order rotating from
//     run to run, and reports (a) the time from starting the process to the first pixels drawn
//     into its first window, the game against the plain splash (SPLASH: a plain Qt program
//     that draws the game's splash window pixel for pixel, checked in the first run) and
//     against the minimal window (MINIMAL: one window of the splash's size with one label);
//     (b) the peak resident memory over a session (the floors: their window drawn; the game:
//     splash, battle window, two fighters chosen, a 40-move fight, the profile viewer with six
//     profiles), against the minimal window; (c) the time from a key press to the drawing of
//     its whole result in the battle window (caption, readouts, lights, history), once the
//     history list is full, against the same presses in ONE_LABEL (a minimal window whose one
//     fixed-geometry label changes on each key press). Ratios are also taken within each run
//     and their median reported, so that a machine whose load drifts during the runs weighs
//     on both sides of each ratio alike.
//   brawl_speed_bench starts GAME MINIMAL SPLASH [RUNS]
//     (a) alone: starts the game and the two start-up floors in turn, RUNS times each (default
//     100), each ended once its first pixels are drawn; start-up varies more from run to run
//     than the other figures and wants more runs than whole sessions allow.
//   brawl_speed_bench clock GAME [TICKS [LEVEL]]
//     starts a fight and reports (d) when each of the first TICKS (default 60) clock ticks is
//     drawn, against the START click plus n seconds. With 300 ticks the last one is the
//     "Game Over." box, so the whole five-minute fight is timed. With a LEVEL the game plays
//     against the computer at that level (--computer=LEVEL): player 1 moves after every
//     AgainstEvery-th tick, at a moment that walks across the second, so that the computer's
//     answer a second later falls anywhere between two ticks, just before one included.
//
// Times come from X DAMAGE events on the programs' windows, so the programs carry no
// measuring code. Exits non-zero when a step does not happen (no window, a key that draws
// nothing) or the plain splash does not draw what the game's splash draws; the figures
// themselves are reported, never judged by the exit status.
#include "bench/Figures.h"
#include "bench/Process.h"
#include "bench/XSession.h"

#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace brawl::bench {
namespace {

using namespace std::chrono_literals;

// Places in the battle window, in pixels (twips / 15), from its control table.
constexpr int StartX = 80, StartY = 84;        // CmdStart's centre
constexpr int ProfileX = 312, ProfileY = 36;   // CmdProfile's centre
constexpr Rect ClockBox{256, 72, 81, 57};      // Shape3, around the three clock digits
constexpr Rect SecondsDigit{312, 80, 17, 27};  // ImgSec1

constexpr int FightMoves = 40;
// The history list shows four lines; from this move on it is full and scrolls.
constexpr int HistoryFullFrom = 8;
constexpr std::array<int, 4> MoveCycle{1, 4, 2, 4};  // a plain hit, guard, weaken, guard
constexpr int WholeFightTicks = 300;
// Against the computer: player 1 moves after every fourth tick, weakening and guarding in
// turn, which take no hit points and soften the computer's hits, so that the fight lasts.
constexpr int AgainstEvery = 4;
constexpr std::array<unsigned long, 2> AgainstKeys{XK_2, XK_4};
constexpr int Picks = 6;  // Downs in each chooser
// Drawing that follows a key press by less than this belongs to the same result.
constexpr auto ResultQuiet = 30ms;

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what);
}

const auto Anything = [](const Drawn&) { return true; };

// A program started, its first window and the time to that window's first pixels.
struct Started {
    std::unique_ptr<Process> process;
    WindowId window = 0;
    double milliseconds = 0;
};

Started Start(XSession& x, const std::vector<std::string>& argv)
{
    x.Forget();
    const Clock::time_point begun = Clock::now();
    auto process = std::make_unique<Process>(argv);
    const auto window = x.NextMapped(begun + 20s);
    if (!window)
        Fail(argv.front() + ": no window appeared");
    const auto drawn = x.NextDrawn(window->window, begun + 20s, Anything);
    if (!drawn)
        Fail(argv.front() + ": its window was never drawn");
    return {std::move(process), window->window, Milliseconds(drawn->at - begun)};
}

// A floor program's run: its start, and its peak memory once its window is drawn and idle.
struct FloorRun {
    double startMs = 0;
    long peakKiB = 0;
};

FloorRun RunFloor(XSession& x, const std::string& program, Pixels* shown)
{
    const Started started = Start(x, {program});
    x.Settle(started.window, 200ms, Clock::now() + 2s);
    if (shown != nullptr)
        *shown = x.Read(started.window);
    return {started.milliseconds, started.process->PeakResidentKiB()};
}

void Settled(XSession& x, WindowId window)
{
    x.Settle(window, 40ms, Clock::now() + 2s);
}

// Times for the key presses of a run, from HistoryFullFrom on.
struct KeyTimes {
    std::vector<double> firstMs;  // key press to the first pixels of its result
    std::vector<double> keyMs;    // key press to the last pixels of its result
};

// The key of the fight's move `move`: player 1 on the number row, player 2 on the keypad.
unsigned long MoveKey(int move)
{
    const int kind = MoveCycle[static_cast<std::size_t>(move / 2) % MoveCycle.size()];
    return move % 2 == 0 ? XK_1 + static_cast<unsigned long>(kind - 1)
                         : XK_KP_1 + static_cast<unsigned long>(kind - 1);
}

// Presses the FightMoves keys of a fight into `window` one at a time, each once the window
// has stopped drawing, and times each press to the first and the last drawing of its result
// for which `counts` holds.
KeyTimes PressMoves(XSession& x, WindowId window, const std::function<bool(const Drawn&)>& counts)
{
    KeyTimes times;
    x.SetNumLock(true);
    for (int move = 0; move < FightMoves; ++move) {
        const unsigned long key = MoveKey(move);
        Settled(x, window);
        const Clock::time_point pressed = Clock::now();
        x.Key(key, true);
        const auto result = x.NextResult(window, pressed + 2s, ResultQuiet, counts);
        if (!result)
            Fail("move " + std::to_string(move + 1) + " drew nothing");
        x.Key(key, false);
        if (move >= HistoryFullFrom) {
            times.firstMs.push_back(Milliseconds(result->first - pressed));
            times.keyMs.push_back(Milliseconds(result->last - pressed));
        }
    }
    x.SetNumLock(false);
    Settled(x, window);
    return times;
}

// The one-label floor: its start, its peak, and the same presses as a fight's.
struct OneLabelRun {
    double startMs = 0;
    long peakKiB = 0;
    KeyTimes keys;
};

OneLabelRun RunOneLabel(XSession& x, const std::string& program)
{
    const Started started = Start(x, {program});
    x.Settle(started.window, 100ms, Clock::now() + 2s);
    x.Focus(started.window);
    OneLabelRun run{started.milliseconds, 0, PressMoves(x, started.window, Anything)};
    run.peakKiB = started.process->PeakResidentKiB();
    return run;
}

struct GameRun {
    double startMs = 0;
    long peakKiB = 0;
    KeyTimes keys;
};

// The battle window that the splash window gives way to on a key.
WindowId OpenBattle(XSession& x, WindowId splash)
{
    x.Settle(splash, 100ms, Clock::now() + 2s);
    x.Focus(splash);
    x.Tap(XK_space);
    const auto battle = x.NextMapped(Clock::now() + 10s);
    if (!battle)
        Fail("the battle window did not open");
    if (!x.NextDrawn(battle->window, Clock::now() + 10s, Anything))
        Fail("the battle window was never drawn");
    x.Settle(battle->window, 100ms, Clock::now() + 2s);
    x.Focus(battle->window);
    return battle->window;
}

// `splash`, when given, receives what the splash window shows once it is drawn.
GameRun RunGame(XSession& x, const std::string& program, Pixels* splash)
{
    GameRun run;
    const Started started = Start(x, {program});
    run.startMs = started.milliseconds;
    if (splash != nullptr) {
        x.Settle(started.window, 200ms, Clock::now() + 2s);
        *splash = x.Read(started.window);
    }

    const WindowId battle = OpenBattle(x, started.window);
    // Focus starts on START; Tab reaches fighter 2's chooser, then fighter 1's. Each Down
    // picks the next fighter in the sorted list and shows its moves and portrait: the sixth
    // passes two fighters with portraits and ends on a third.
    for (int chooser = 0; chooser < 2; ++chooser) {
        x.Tap(XK_Tab);
        Settled(x, battle);
        for (int pick = 0; pick < Picks; ++pick) {
            x.Tap(XK_Down);
            Settled(x, battle);
        }
    }
    x.Click(battle, StartX, StartY);
    Settled(x, battle);

    run.keys = PressMoves(x, battle, [](const Drawn& d) { return !d.area.Within(ClockBox); });

    x.Click(battle, ProfileX, ProfileY);
    const auto viewer = x.NextMapped(Clock::now() + 10s);
    if (!viewer || !x.NextDrawn(viewer->window, Clock::now() + 10s, Anything))
        Fail("the profile viewer did not open");
    x.Focus(viewer->window);
    for (int pick = 0; pick < Picks; ++pick) {
        x.Tap(XK_Down);
        Settled(x, viewer->window);
    }
    if (!started.process->Running())
        Fail("the game ended during the session");
    run.peakKiB = started.process->PeakResidentKiB();
    return run;
}

// How many pixels two pictures of the same size differ in; -1 when their sizes differ.
long Differing(const Pixels& a, const Pixels& b)
{
    if (a.width != b.width || a.height != b.height || a.values.empty())
        return -1;
    long count = 0;
    for (std::size_t i = 0; i < a.values.size(); ++i)
        count += a.values[i] != b.values[i] ? 1 : 0;
    return count;
}

double Largest(const std::vector<double>& values)
{
    return values.empty() ? NAN : *std::max_element(values.begin(), values.end());
}

int Runs(const std::string& game, const std::string& minimal, const std::string& splash,
         const std::string& oneLabel, int runs)
{
    XSession x;
    // Per run: start times, peaks, and the medians of the runs' key presses.
    std::vector<double> minimalStart, splashStart, gameStart, labelStart;
    std::vector<double> minimalPeak, splashPeak, gamePeak, labelPeak;
    std::vector<double> gameKey, labelKey;
    std::vector<double> keys, labelKeys, firsts;  // every timed press
    for (int run = 1; run <= runs; ++run) {
        // The four programs in turn, each run starting one further on, so that none always
        // meets a machine warmed (or loaded) by the same neighbour.
        Pixels gameSplash, plainSplash;
        const bool check = run == 1;
        FloorRun m, s;
        GameRun g;
        OneLabelRun l;
        for (int step = 0; step < 4; ++step) {
            switch ((run - 1 + step) % 4) {
            case 0:
                m = RunFloor(x, minimal, nullptr);
                break;
            case 1:
                s = RunFloor(x, splash, check ? &plainSplash : nullptr);
                break;
            case 2:
                g = RunGame(x, game, check ? &gameSplash : nullptr);
                break;
            default:
                l = RunOneLabel(x, oneLabel);
                break;
            }
        }
        if (check) {
            const long differing = Differing(gameSplash, plainSplash);
            if (differing != 0)
                Fail("the plain splash does not draw what the game's splash draws (" +
                     (differing < 0 ? std::string("another size")
                                    : std::to_string(differing) + " pixels differ") +
                     ")");
        }
        std::printf("run %2d  start ms: game %6.1f, splash %6.1f, minimal %6.1f   peak KiB: game "
                    "%6ld, minimal %6ld   key median ms: game %.2f, one label %.2f\n",
                    run, g.startMs, s.startMs, m.startMs, g.peakKiB, m.peakKiB,
                    Median(g.keys.keyMs), Median(l.keys.keyMs));
        std::fflush(stdout);
        minimalStart.push_back(m.startMs);
        splashStart.push_back(s.startMs);
        gameStart.push_back(g.startMs);
        labelStart.push_back(l.startMs);
        minimalPeak.push_back(static_cast<double>(m.peakKiB));
        splashPeak.push_back(static_cast<double>(s.peakKiB));
        gamePeak.push_back(static_cast<double>(g.peakKiB));
        labelPeak.push_back(static_cast<double>(l.peakKiB));
        gameKey.push_back(Median(g.keys.keyMs));
        labelKey.push_back(Median(l.keys.keyMs));
        keys.insert(keys.end(), g.keys.keyMs.begin(), g.keys.keyMs.end());
        labelKeys.insert(labelKeys.end(), l.keys.keyMs.begin(), l.keys.keyMs.end());
        firsts.insert(firsts.end(), g.keys.firstMs.begin(), g.keys.firstMs.end());
    }
    std::printf("\nthe plain splash draws the game's splash window pixel for pixel\n");
    std::printf("\n(a) process start to first drawn pixels, median of %d runs: game %.1f ms, "
                "plain splash %.1f ms, minimal window %.1f ms (one label %.1f ms)\n",
                runs, Median(gameStart), Median(splashStart), Median(minimalStart),
                Median(labelStart));
    std::printf("    game / plain splash: %.3f, paired %.3f (goal <= 1.05)\n",
                Median(gameStart) / Median(splashStart), Median(Quotients(gameStart, splashStart)));
    std::printf(
        "    game / minimal window: %.3f, paired %.3f (goal <= 1.12); plain splash / "
        "minimal window: %.3f, paired %.3f\n",
        Median(gameStart) / Median(minimalStart), Median(Quotients(gameStart, minimalStart)),
        Median(splashStart) / Median(minimalStart), Median(Quotients(splashStart, minimalStart)));
    std::printf("(b) peak resident memory (VmHWM), median of %d: game %.0f KiB (session), minimal "
                "window %.0f KiB, plain splash %.0f KiB, one label %.0f KiB; game / minimal "
                "window %.3f (goal <= 1.22); largest: game %.0f, minimal window %.0f\n",
                runs, Median(gamePeak), Median(minimalPeak), Median(splashPeak), Median(labelPeak),
                Median(gamePeak) / Median(minimalPeak), Largest(gamePeak), Largest(minimalPeak));
    std::printf("(c) key press to drawn result, full history list, %zu presses each: game median "
                "%.2f ms (90th percentile %.2f ms, first pixels %.2f ms), one label median "
                "%.2f ms (90th percentile %.2f ms)\n",
                keys.size(), Median(keys), Percentile(keys, 0.9), Median(firsts), Median(labelKeys),
                Percentile(labelKeys, 0.9));
    std::printf("    game / one label: %.3f, paired (run medians) %.3f (goal <= 1.25)\n",
                Median(keys) / Median(labelKeys), Median(Quotients(gameKey, labelKey)));
    return 0;
}

// (a) alone, with many more runs than a whole session allows: each program is started, timed to
// its first pixels and ended, the three in an order that rotates from run to run.
int Starts(const std::string& game, const std::string& minimal, const std::string& splash, int runs)
{
    XSession x;
    const std::array<const std::string*, 3> programs{&game, &splash, &minimal};
    std::array<std::vector<double>, 3> starts;
    for (int run = 0; run < runs; ++run) {
        for (std::size_t step = 0; step < programs.size(); ++step) {
            const std::size_t which = (static_cast<std::size_t>(run) + step) % programs.size();
            const Started started = Start(x, {*programs[which]});
            starts[which].push_back(started.milliseconds);
        }
    }
    std::printf("(a) process start to first drawn pixels, median of %d runs: game %.1f ms, plain "
                "splash %.1f ms, minimal window %.1f ms\n",
                runs, Median(starts[0]), Median(starts[1]), Median(starts[2]));
    std::printf("    game / plain splash: %.3f, paired %.3f (goal <= 1.05)\n",
                Median(starts[0]) / Median(starts[1]), Median(Quotients(starts[0], starts[1])));
    std::printf(
        "    game / minimal window: %.3f, paired %.3f (goal <= 1.12); plain splash / minimal "
        "window: %.3f, paired %.3f\n",
        Median(starts[0]) / Median(starts[2]), Median(Quotients(starts[0], starts[2])),
        Median(starts[1]) / Median(starts[2]), Median(Quotients(starts[1], starts[2])));
    return 0;
}

int ClockRun(const std::string& game, int ticks, const std::string& level)
{
    XSession x;
    std::vector<std::string> argv{game};
    if (!level.empty())
        argv.push_back("--computer=" + level);
    const Started started = Start(x, argv);
    const WindowId battle = OpenBattle(x, started.window);

    const Clock::time_point begun = Clock::now();
    x.Click(battle, StartX, StartY);
    std::vector<double> lateness;  // ms after START + n s
    Clock::time_point previous = begun;
    for (int n = 1; n <= ticks; ++n) {
        const Clock::time_point due = begun + std::chrono::seconds(n);
        const auto until = due + 500ms;
        // The last second of a whole fight ends it with the "Game Over." box, a new window.
        const auto newSecond = [&](const Drawn& d) {
            return d.at > previous + 500ms && d.area.Meets(SecondsDigit);
        };
        Clock::time_point at;
        if (n == WholeFightTicks && ticks == WholeFightTicks) {
            const auto box = x.NextMapped(until);
            if (!box)
                Fail("no message box at the end of the fight");
            at = box->at;
        } else {
            const auto drawn = x.NextDrawn(battle, until, newSecond);
            if (!drawn)
                Fail("tick " + std::to_string(n) + " was not drawn");
            at = drawn->at;
        }
        lateness.push_back(Milliseconds(at - due));
        previous = at;
        if (n % 10 == 0 || n == 1) {
            std::printf("tick %3d drawn %+7.2f ms from START + %d s\n", n, lateness.back(), n);
            std::fflush(stdout);
        }
        if (!level.empty() && n % AgainstEvery == 0 && n < ticks) {
            // 0 to 893 ms after the tick, in steps that do not repeat for many moves.
            std::this_thread::sleep_until(due + std::chrono::milliseconds(n * 47 % 900));
            x.Tap(AgainstKeys[static_cast<std::size_t>(n / AgainstEvery) % AgainstKeys.size()]);
        }
    }

    // Least-squares slope of the lateness over the ticks: the drift per tick.
    double sumN = 0, sumL = 0, sumNN = 0, sumNL = 0;
    for (std::size_t i = 0; i < lateness.size(); ++i) {
        const double n = static_cast<double>(i + 1);
        sumN += n;
        sumL += lateness[i];
        sumNN += n * n;
        sumNL += n * lateness[i];
    }
    const double count = static_cast<double>(lateness.size());
    const double slope = (count * sumNL - sumN * sumL) / (count * sumNN - sumN * sumN);
    double worst = 0;
    for (double l : lateness)
        worst = std::max(worst, std::abs(l));
    std::printf("\n(d) %d ticks: every tick drawn within %.2f ms of START + n s (goal 20 ms); "
                "median %.2f ms; drift %.4f ms per tick, so a 300 s fight is off by %.1f ms "
                "(goal 100 ms)\n",
                ticks, worst, Median(lateness), slope, Median(lateness) + slope * 300);
    return 0;
}

}  // namespace
}  // namespace brawl::bench

int main(int argc, char** argv)
{
    using namespace brawl::bench;
    const std::string mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "runs" && (argc == 6 || argc == 7))
            return Runs(argv[2], argv[3], argv[4], argv[5], argc == 7 ? std::atoi(argv[6]) : 20);
        if (mode == "starts" && (argc == 5 || argc == 6))
            return Starts(argv[2], argv[3], argv[4], argc == 6 ? std::atoi(argv[5]) : 100);
        if (mode == "clock" && argc >= 3 && argc <= 5)
            return ClockRun(argv[2], argc >= 4 ? std::atoi(argv[3]) : 60, argc == 5 ? argv[4] : "");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brawl_speed_bench: %s\n", error.what());
        return 1;
    }
    std::fprintf(
        stderr,
        "usage: %s runs GAME MINIMAL SPLASH ONE_LABEL [RUNS] | starts GAME MINIMAL SPLASH [RUNS] "
        "| clock GAME [TICKS [LEVEL]]\n",
        argv[0]);
    return 2;
}
