// Key press to drawn result in a fight between two computers, each game on an X display of its
// own: the host (--host, player 1, whose Bout plays the fight) and the guest (--join, player
// 2, whose window shows what the host's Bout draws). For each fight the benchmark starts both
// games, joins them with the code the host shows, chooses a fighter at each computer, STARTs
// at the guest's and plays FightMoves moves, player 1's keys pressed on the host's display and
// player 2's on the guest's. Every press is timed to the last drawing of its result on both
// screens, by X DAMAGE on both displays: the drawing that follows within ResultQuiet, the
// clock's digits excluded, moves 9 on (the history list full). Two figures stand beside
// them: player 1's key on the host's screen, the local figure of the network game (the host's
// Bout, drawing and relaying its view), and a fight at one computer on the host's display,
// played between the network fights (both players' keys there, player 2's on the keypad).
//
//   brawl_remote_key_bench GAME HOST_DISPLAY GUEST_DISPLAY FIGHTS MOVES LINK...
//     LINK is NAME,ADDRESS,HOST_NETNS,GUEST_NETNS: the guest joins ADDRESS; each game runs in
//     its network namespace (`ip netns exec`), or in the benchmark's own when the name is
//     empty. Fights rotate over the links and the fight at one computer, FIGHTS of each.
//
// Exits non-zero when a step does not happen (no window, no join code, a key that draws
// nothing on either screen); the figures are reported, never judged by the exit status.
#include "bench/Figures.h"
#include "bench/Process.h"
#include "bench/XSession.h"

#include <X11/keysym.h>
#include <X11/Xlib.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <future>
#include <latch>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace brawl::bench {
namespace {

using namespace std::chrono_literals;

// Places in the battle window, in pixels (twips / 15), from its control table.
constexpr int StartX = 80, StartY = 84;    // CmdStart's centre
constexpr Rect ClockBox{256, 72, 81, 57};  // Shape3, around the three clock digits
constexpr int Chooser1X = 124, Chooser2X = 500, ChooserY = 39;  // CmbChar01's, CmbChar02's

// The history list shows four lines; from this move on it is full and scrolls.
constexpr int HistoryFullFrom = 8;
constexpr std::array<int, 4> MoveCycle{1, 4, 2, 4};  // a plain hit, guard, weaken, guard
constexpr int Picks = 6;                             // Downs in each chooser's list
// Drawing that follows a key press by less than this belongs to the same result.
constexpr auto ResultQuiet = 30ms;
// A screen has settled before a press when it has drawn nothing for this long.
constexpr auto SettleQuiet = 40ms;

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what);
}

const auto Anything = [](const Drawn&) { return true; };
const auto OutsideClock = [](const Drawn& d) { return !d.area.Within(ClockBox); };

// Where the two games of a fight run and how the guest reaches the host.
struct Link {
    std::string name;
    std::string address;
    std::string hostNetns;
    std::string guestNetns;
};

Link ReadLink(const std::string& text)
{
    std::array<std::string, 4> fields;
    std::istringstream in(text);
    for (std::string& field : fields)
        std::getline(in, field, ',');
    if (fields[0].empty() || fields[1].empty())
        Fail("a link is NAME,ADDRESS,HOST_NETNS,GUEST_NETNS, not '" + text + "'");
    return {fields[0], fields[1], fields[2], fields[3]};
}

// One computer of the fight: its display, watched and typed into, and its game.
struct Computer {
    std::string name;
    std::string display;
    std::string netns;
    XSession x;
    std::string log;  // the game's standard error
    std::unique_ptr<Process> game;
    WindowId battle = 0;

    Computer(std::string who, std::string on, std::string in)
        : name(std::move(who)),
          display(std::move(on)),
          netns(std::move(in)),
          x(display),
          log("/tmp/brawl-remote-key-" + std::to_string(getpid()) + "-" + name + ".err")
    {}
    ~Computer() { std::remove(log.c_str()); }
    Computer(const Computer&) = delete;
    Computer& operator=(const Computer&) = delete;

    // Starts the game with `arguments` in its namespace on its display, and leaves its splash
    // with a key; returns the window that opens then (the network window, or the battle
    // window of a game at one computer).
    WindowId Launch(const std::string& program, const std::vector<std::string>& arguments)
    {
        std::vector<std::string> argv;
        if (!netns.empty())
            argv = {"ip", "netns", "exec", netns};
        argv.insert(argv.end(), {"env", "DISPLAY=" + display, program});
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        x.Forget();
        game = std::make_unique<Process>(argv, log);
        const auto splash = x.NextMapped(Clock::now() + 20s);
        if (!splash || !x.NextDrawn(splash->window, Clock::now() + 20s, Anything))
            Fail("the " + name + "'s splash window did not appear" + Told());
        x.Settle(splash->window, 100ms, Clock::now() + 2s);
        x.Focus(splash->window);
        x.Tap(XK_a);
        const auto next = x.NextMapped(Clock::now() + 10s);
        if (!next || !x.NextDrawn(next->window, Clock::now() + 10s, Anything))
            Fail("the " + name + "'s splash window gave way to none" + Told());
        x.Settle(next->window, 100ms, Clock::now() + 2s);
        return next->window;
    }

    // Waits for the battle window that opens once the guest has joined, until it is drawn.
    void BattleOpened()
    {
        const auto window = x.NextMapped(Clock::now() + 20s);
        if (!window || !x.NextDrawn(window->window, Clock::now() + 10s, Anything))
            Fail("the " + name + "'s battle window did not open" + Told());
        battle = window->window;
        x.Settle(battle, 100ms, Clock::now() + 2s);
    }

    // Gives the battle window the keyboard and picks a fighter in the chooser at (x, y), the
    // local player's, as a player does: a click opens its list, Downs walk it, Return takes
    // the fighter.
    void Choose(int chooserX, int chooserY)
    {
        x.Focus(battle);
        x.Click(battle, chooserX, chooserY);
        const auto list = x.NextPopup(Clock::now() + 10s);
        if (!list)
            Fail("the " + name + "'s chooser did not open its list" + Told());
        for (int pick = 0; pick < Picks; ++pick)
            x.Tap(XK_Down);
        x.Tap(XK_Return);
        Settled();
    }

    void Settled() { x.Settle(battle, SettleQuiet, Clock::now() + 2s); }

    // What the game said on its standard error, for a failure's message.
    std::string Told() const
    {
        std::ifstream in(log);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str().empty() ? "" : "; it said:\n" + text.str();
    }
};

// The join code the host's window shows, read as a screen reader reads it (the game writes it
// to no log) by the test's reader on the session bus the games share; the reader waits for it.
std::string JoinCode(const Computer& host)
{
    const std::string command = std::string("/usr/bin/python3 ") + BRAWL_JOIN_CODE_READER;
    std::unique_ptr<FILE, int (*)(FILE*)> reader(popen(command.c_str(), "r"), pclose);
    std::array<char, 64> line{};
    if (reader == nullptr || std::fgets(line.data(), line.size(), reader.get()) == nullptr)
        Fail("the host showed no join code" + host.Told());
    std::string code(line.data());
    code.erase(code.find_last_not_of("\n") + 1);
    return code;
}

// Types `code` into the guest's code field, which has the keyboard, and joins with Return.
// The code is read without regard to case or dashes, so its letters go in as the plain keys.
void TypeCode(XSession& x, const std::string& code)
{
    for (const char c : code) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            x.Tap(XK_0 + static_cast<unsigned long>(c - '0'));
        else if (std::isalpha(static_cast<unsigned char>(c)))
            x.Tap(XK_a + static_cast<unsigned long>(std::tolower(c) - 'a'));
    }
    x.Tap(XK_Return);
}

// A press timed on both screens, in ms from the press to the last drawing of its result.
struct Press {
    double here = 0;     // on the screen of the display it was pressed on
    double there = NAN;  // on the other computer's screen, if there is one
};

// Presses `key` on `pressing`'s display once the screens have settled, and times its result
// on both. The other screen, if any, is watched from a thread of its own, so that its events
// are read, and their times taken, as they come rather than once the pressing screen is done.
Press TimedPress(Computer& pressing, Computer* other, unsigned long key, int move)
{
    std::future<std::optional<Result>> there;
    if (other != nullptr) {
        other->Settled();
        other->x.Forget();
    }
    pressing.Settled();
    pressing.x.Forget();
    if (other != nullptr) {
        std::latch watching(1);
        there = std::async(std::launch::async, [&watching, other] {
            watching.count_down();
            return other->x.NextResult(other->battle, Clock::now() + 3s, ResultQuiet, OutsideClock);
        });
        watching.wait();
    }
    const Clock::time_point pressed = Clock::now();
    pressing.x.Key(key, true);
    const auto here =
        pressing.x.NextResult(pressing.battle, pressed + 3s, ResultQuiet, OutsideClock);
    pressing.x.Key(key, false);
    const std::string which = "move " + std::to_string(move + 1) + ", pressed at the " +
                              pressing.name + "'s, drew nothing on the ";
    if (!here)
        Fail(which + pressing.name + "'s screen" + pressing.Told());
    Press press{Milliseconds(here->last - pressed)};
    if (other != nullptr) {
        const auto far = there.get();
        if (!far)
            Fail(which + other->name + "'s screen" + other->Told());
        press.there = Milliseconds(far->last - pressed);
    }
    return press;
}

// The key of the fight's move `move`, of the kind MoveCycle gives it: on the number row, or,
// for player 2 at one computer, on the keypad.
unsigned long MoveKey(int move, bool keypad)
{
    const auto kind = static_cast<unsigned long>(
        MoveCycle[static_cast<std::size_t>(move / 2) % MoveCycle.size()]);
    return (keypad ? XK_KP_1 : XK_1) + kind - 1;
}

// The timed presses of one link, or of one fight: player 1's at the host, player 2's at the
// guest, each on both screens.
struct Times {
    std::vector<double> p1Host;  // the local figure
    std::vector<double> p1Guest;
    std::vector<double> p2Guest;
    std::vector<double> p2Host;

    void Add(const Times& more)
    {
        for (auto [to, from] : {std::pair{&p1Host, &more.p1Host},
                                {&p1Guest, &more.p1Guest},
                                {&p2Guest, &more.p2Guest},
                                {&p2Host, &more.p2Host}})
            to->insert(to->end(), from->begin(), from->end());
    }
};

Times Fight(const std::string& game, const Link& link, const std::string& hostDisplay,
            const std::string& guestDisplay, int moves)
{
    Computer host("host", hostDisplay, link.hostNetns);
    Computer guest("guest", guestDisplay, link.guestNetns);
    host.Launch(game, {"--host"});
    const std::string code = JoinCode(host);
    // The join page opens with the keyboard in the code field, the address given.
    const WindowId joining = guest.Launch(game, {"--join=" + link.address});
    guest.x.Focus(joining);
    TypeCode(guest.x, code);
    host.BattleOpened();
    guest.BattleOpened();
    host.Choose(Chooser1X, ChooserY);
    guest.Choose(Chooser2X, ChooserY);
    // The guest STARTs, as the host would: its START goes to the host's fight.
    guest.x.Click(guest.battle, StartX, StartY);
    host.Settled();
    guest.Settled();
    guest.x.Focus(guest.battle);

    Times times;
    for (int move = 0; move < moves; ++move) {
        const unsigned long key = MoveKey(move, false);
        const bool first = move % 2 == 0;  // player 1's move, at the host
        const Press press =
            first ? TimedPress(host, &guest, key, move) : TimedPress(guest, &host, key, move);
        if (move < HistoryFullFrom)
            continue;
        (first ? times.p1Host : times.p2Guest).push_back(press.here);
        (first ? times.p1Guest : times.p2Host).push_back(press.there);
    }
    if (!host.game->Running() || !guest.game->Running())
        Fail("a game ended during the fight" + host.Told() + guest.Told());
    return times;
}

// A fight at one computer on `display`, as a game without the network plays it: both
// players' keys pressed there, player 1's on the number row and player 2's on the keypad with
// Num Lock on. Returns the times of moves 9 on.
std::vector<double> FightAtOneComputer(const std::string& game, const std::string& display,
                                       int moves)
{
    Computer one("one computer", display, "");
    one.battle = one.Launch(game, {});
    one.Choose(Chooser1X, ChooserY);
    one.Choose(Chooser2X, ChooserY);
    one.x.Click(one.battle, StartX, StartY);
    one.Settled();
    one.x.SetNumLock(true);
    std::vector<double> times;
    for (int move = 0; move < moves; ++move) {
        const Press press = TimedPress(one, nullptr, MoveKey(move, move % 2 == 1), move);
        if (move >= HistoryFullFrom)
            times.push_back(press.here);
    }
    one.x.SetNumLock(false);
    if (!one.game->Running())
        Fail("the game at one computer ended during the fight" + one.Told());
    return times;
}

// One line of figures, with its median's distance from the local median and from the median
// at one computer.
void Report(const char* what, const std::vector<double>& ms, double local, double oneComputer)
{
    std::printf("  %-50s median %5.2f ms, 90th percentile %5.2f ms", what, Median(ms),
                Percentile(ms, 0.9));
    if (!std::isnan(local))
        std::printf(", local %+.2f ms", Median(ms) - local);
    if (!std::isnan(oneComputer))
        std::printf(", one computer %+.2f ms", Median(ms) - oneComputer);
    std::printf("\n");
}

int Run(const std::string& game, const std::string& hostDisplay, const std::string& guestDisplay,
        int fights, int moves, const std::vector<Link>& links)
{
    std::vector<Times> all(links.size());
    std::vector<double> oneComputer;
    // Per link, each round's guest's-screen median less the local median and less the median
    // at one computer of the same round, for the paired figures.
    std::vector<std::vector<double>> overLocal(links.size()), overOne(links.size());
    const std::size_t slots = links.size() + 1;  // the links, then the fight at one computer
    for (int fight = 0; fight < fights; ++fight) {
        // The fights of a round in turn, each round starting one further on, so that none
        // always meets a machine warmed, or loaded, by the same neighbour.
        std::vector<double> guestMedians(links.size()), localMedians(links.size());
        double oneMedian = NAN;
        for (std::size_t step = 0; step < slots; ++step) {
            const std::size_t which = (static_cast<std::size_t>(fight) + step) % slots;
            if (which == links.size()) {
                const std::vector<double> times = FightAtOneComputer(game, hostDisplay, moves);
                oneComputer.insert(oneComputer.end(), times.begin(), times.end());
                oneMedian = Median(times);
                std::printf("fight %2d %-12s median ms: %.2f\n", fight + 1, "one computer",
                            oneMedian);
            } else {
                const Times times = Fight(game, links[which], hostDisplay, guestDisplay, moves);
                all[which].Add(times);
                guestMedians[which] = Median(times.p2Guest);
                localMedians[which] = Median(times.p1Host);
                std::printf("fight %2d %-12s medians ms: player 2's key to the guest's screen "
                            "%.2f, to the host's %.2f; player 1's key to the host's screen "
                            "(local) %.2f, to the guest's %.2f\n",
                            fight + 1, links[which].name.c_str(), guestMedians[which],
                            Median(times.p2Host), localMedians[which], Median(times.p1Guest));
            }
            std::fflush(stdout);
        }
        for (std::size_t which = 0; which < links.size(); ++which) {
            overLocal[which].push_back(guestMedians[which] - localMedians[which]);
            overOne[which].push_back(guestMedians[which] - oneMedian);
        }
    }
    const double one = Median(oneComputer);
    std::printf("\nkey press to drawn result, moves %d to %d of %d fights each\n",
                HistoryFullFrom + 1, moves, fights);
    std::printf("one computer, %zu presses:\n", oneComputer.size());
    Report("both players' keys", oneComputer, NAN, NAN);
    for (std::size_t which = 0; which < links.size(); ++which) {
        const Times& t = all[which];
        const double local = Median(t.p1Host);
        std::printf("%s, %zu presses of each player:\n", links[which].name.c_str(),
                    t.p1Host.size());
        Report("player 1's key at the host, host's screen (local)", t.p1Host, NAN, one);
        Report("player 2's key at the guest, guest's screen", t.p2Guest, local, one);
        Report("player 2's key at the guest, host's screen", t.p2Host, local, one);
        Report("player 1's key at the host, guest's screen", t.p1Guest, local, one);
        std::printf("  paired (median over the rounds): player 2's key on the guest's screen, "
                    "local %+.2f ms, one computer %+.2f ms (goal: <= +1 ms)\n",
                    Median(overLocal[which]), Median(overOne[which]));
    }
    return 0;
}

}  // namespace
}  // namespace brawl::bench

int main(int argc, char** argv)
{
    using namespace brawl::bench;
    if (argc < 7) {
        std::fprintf(stderr,
                     "usage: %s GAME HOST_DISPLAY GUEST_DISPLAY FIGHTS MOVES "
                     "NAME,ADDRESS,HOST_NETNS,GUEST_NETNS...\n",
                     argv[0]);
        return 2;
    }
    // Each display is read from a thread of its own while a press is timed.
    XInitThreads();
    try {
        std::vector<Link> links;
        for (int i = 6; i < argc; ++i)
            links.push_back(ReadLink(argv[i]));
        return Run(argv[1], argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]), links);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brawl_remote_key_bench: %s\n", error.what());
        return 1;
    }
}
