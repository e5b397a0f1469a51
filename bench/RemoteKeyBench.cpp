// Key press to drawn result in a fight between two computers, each game on an X display of its
// own: the host (--host, player 1, whose Bout plays the fight) and the guest (--join, player
// 2, whose window shows what the host's Bout draws). For each fight the benchmark starts both
// games, joins them with the code the host prints, chooses a fighter at each computer, STARTs
// at the guest's and plays FightMoves moves, player 1's keys pressed on the host's display and
// player 2's on the guest's. Every press is timed to the last drawing of its result on both
// screens, by X DAMAGE on both displays: the drawing that follows within ResultQuiet, the
// clock's digits excluded, moves 9 on (the history list full). Player 1's key on the host's
// screen is a fight at one computer: the local figure beside which the others are read.
//
//   brawl_remote_key_bench GAME HOST_DISPLAY GUEST_DISPLAY FIGHTS MOVES LINK...
//     LINK is NAME,ADDRESS,HOST_NETNS,GUEST_NETNS: the guest joins ADDRESS; each game runs in
//     its network namespace (`ip netns exec`), or in the benchmark's own when the name is
//     empty. Fights rotate over the links, FIGHTS of each.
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
#include <regex>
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

    // Starts the game with `argument` in its namespace on its display, and leaves its splash
    // with a key; returns the network window that opens then.
    WindowId Launch(const std::string& program, const std::string& argument)
    {
        std::vector<std::string> argv;
        if (!netns.empty())
            argv = {"ip", "netns", "exec", netns};
        argv.insert(argv.end(), {"env", "DISPLAY=" + display, program, argument});
        x.Forget();
        game = std::make_unique<Process>(argv, log);
        const auto splash = x.NextMapped(Clock::now() + 20s);
        if (!splash || !x.NextDrawn(splash->window, Clock::now() + 20s, Anything))
            Fail("the " + name + "'s splash window did not appear" + Told());
        x.Settle(splash->window, 100ms, Clock::now() + 2s);
        x.Focus(splash->window);
        x.Tap(XK_a);
        const auto network = x.NextMapped(Clock::now() + 10s);
        if (!network || !x.NextDrawn(network->window, Clock::now() + 10s, Anything))
            Fail("the " + name + "'s network window did not open" + Told());
        return network->window;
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

// The join code the host prints when it starts hosting, waiting until `until`.
std::string JoinCode(const Computer& host, Clock::time_point until)
{
    static const std::regex hosting("^network: Hosting a game on port [0-9]+: the join code is "
                                    "([0-9A-Z-]+)$");
    for (;;) {
        std::ifstream in(host.log);
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (std::regex_match(line, match, hosting))
                return match[1];
        }
        if (Clock::now() > until)
            Fail("the host showed no join code" + host.Told());
        std::this_thread::sleep_for(20ms);
    }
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
    double here = 0;   // on the screen of the display it was pressed on
    double there = 0;  // on the other computer's screen
};

// Presses `key` on `pressing`'s display once both screens have settled, and times its result
// on both. The other screen is watched from a thread of its own, so that its events are read,
// and their times taken, as they come rather than once the pressing screen is done.
Press TimedPress(Computer& pressing, Computer& other, unsigned long key, int move)
{
    other.Settled();
    pressing.Settled();
    other.x.Forget();
    pressing.x.Forget();
    std::latch watching(1);
    auto there = std::async(std::launch::async, [&] {
        watching.count_down();
        return other.x.NextResult(other.battle, Clock::now() + 3s, ResultQuiet, OutsideClock);
    });
    watching.wait();
    const Clock::time_point pressed = Clock::now();
    pressing.x.Key(key, true);
    const auto here =
        pressing.x.NextResult(pressing.battle, pressed + 3s, ResultQuiet, OutsideClock);
    pressing.x.Key(key, false);
    const auto far = there.get();
    const std::string which = "move " + std::to_string(move + 1) + ", pressed at the " +
                              pressing.name + "'s, drew nothing on the ";
    if (!here)
        Fail(which + pressing.name + "'s screen" + pressing.Told());
    if (!far)
        Fail(which + other.name + "'s screen" + other.Told());
    return {Milliseconds(here->last - pressed), Milliseconds(far->last - pressed)};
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
    host.Launch(game, "--host");
    const std::string code = JoinCode(host, Clock::now() + 10s);
    // The join page opens with the keyboard in the code field, the address given.
    const WindowId joining = guest.Launch(game, "--join=" + link.address);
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
        const int kind = MoveCycle[static_cast<std::size_t>(move / 2) % MoveCycle.size()];
        const unsigned long key = XK_1 + static_cast<unsigned long>(kind - 1);
        const bool first = move % 2 == 0;  // player 1's move, at the host
        const Press press =
            first ? TimedPress(host, guest, key, move) : TimedPress(guest, host, key, move);
        if (move < HistoryFullFrom)
            continue;
        (first ? times.p1Host : times.p2Guest).push_back(press.here);
        (first ? times.p1Guest : times.p2Host).push_back(press.there);
    }
    if (!host.game->Running() || !guest.game->Running())
        Fail("a game ended during the fight" + host.Told() + guest.Told());
    return times;
}

void Report(const char* what, const std::vector<double>& ms, double local)
{
    std::printf("  %-50s median %5.2f ms, 90th percentile %5.2f ms", what, Median(ms),
                Percentile(ms, 0.9));
    if (!std::isnan(local))
        std::printf(", local + %.2f ms", Median(ms) - local);
    std::printf("\n");
}

int Run(const std::string& game, const std::string& hostDisplay, const std::string& guestDisplay,
        int fights, int moves, const std::vector<Link>& links)
{
    std::vector<Times> all(links.size());
    // Per link, each fight's remote median less its local median, for the paired figure.
    std::vector<std::vector<double>> guestOverLocal(links.size()), hostOverLocal(links.size());
    for (int fight = 0; fight < fights; ++fight) {
        // The links in turn, each fight starting one further on, so that none always meets a
        // machine warmed, or loaded, by the same neighbour.
        for (std::size_t step = 0; step < links.size(); ++step) {
            const std::size_t which = (static_cast<std::size_t>(fight) + step) % links.size();
            const Times times = Fight(game, links[which], hostDisplay, guestDisplay, moves);
            all[which].Add(times);
            const double local = Median(times.p1Host);
            guestOverLocal[which].push_back(Median(times.p2Guest) - local);
            hostOverLocal[which].push_back(Median(times.p2Host) - local);
            std::printf("fight %2d %-10s medians ms: player 2's key to the guest's screen %.2f, "
                        "to the host's %.2f; player 1's key to the host's screen (local) %.2f, "
                        "to the guest's %.2f\n",
                        fight + 1, links[which].name.c_str(), Median(times.p2Guest),
                        Median(times.p2Host), local, Median(times.p1Guest));
            std::fflush(stdout);
        }
    }
    for (std::size_t which = 0; which < links.size(); ++which) {
        const Times& t = all[which];
        const double local = Median(t.p1Host);
        std::printf("\n%s: key press to drawn result, %zu presses of each player (moves %d to "
                    "%d of %d fights)\n",
                    links[which].name.c_str(), t.p1Host.size(), HistoryFullFrom + 1, moves, fights);
        Report("player 1's key at the host, host's screen (local)", t.p1Host, NAN);
        Report("player 2's key at the guest, guest's screen", t.p2Guest, local);
        Report("player 2's key at the guest, host's screen", t.p2Host, local);
        Report("player 1's key at the host, guest's screen", t.p1Guest, local);
        std::printf("  paired (median over fights of remote median - local median): guest's "
                    "screen + %.2f ms, host's screen + %.2f ms (goal: guest's screen <= local + "
                    "1 ms)\n",
                    Median(guestOverLocal[which]), Median(hostOverLocal[which]));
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
