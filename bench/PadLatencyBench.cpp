// Gamepad button to drawn result: starts the pad test program (tests/slow/pads/PadPlayer.cpp,
// the game with SDL's virtual pads driven through its standard input), plugs in a pad for each
// player, leaves the splash and chooses the fighters with the pads, STARTs and plays a fight:
// player 1 with his pad's face buttons, player 2 with the keypad's keys through XTEST, so that
// a button and a key are timed in the same session. Each time runs from the moment the command
// is written (or the key pressed) to the last pixels of the move's result, seen through DAMAGE.
// Prints the medians; exits non-zero when a step does not happen. With EVENT_DEVICE
// (tests/slow/pads/EventDevice.cpp), player 1's pad is read through its device file as a real
// pad is, rather than a virtual pad that SDL is read for every millisecond.
// Usage: brawl_pad_latency_bench PAD_PLAYER [EVENT_DEVICE] (on an X display with DAMAGE and XTEST)
#include "bench/Figures.h"
#include "bench/Process.h"
#include "bench/XSession.h"

#include <X11/keysym.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brawl::bench {
namespace {

using namespace std::chrono_literals;

constexpr Rect ClockBox{256, 72, 81, 57};  // Shape3, around the three clock digits
constexpr int FightMoves = 40;
constexpr int HistoryFullFrom = 8;  // the history list is full and scrolls from this move on
constexpr std::array<int, 4> MoveCycle{1, 4, 2, 4};  // a plain hit, guard, weaken, guard
constexpr std::array<const char*, 4> Faces{"south", "east", "west", "north"};
constexpr auto ResultQuiet = 30ms;

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what);
}

// The pad player's standard input.
class Commands {
public:
    explicit Commands(const std::string& fifo)
        : fd_(open(fifo.c_str(), O_WRONLY))
    {}
    ~Commands() { close(fd_); }
    void Send(const std::string& line)
    {
        const std::string text = line + "\n";
        if (write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            Fail("cannot write to the pad player");
    }

private:
    int fd_;
};

// The time from `act` to the last pixels it drew in `window` outside the clock.
double Timed(XSession& x, WindowId window, const std::function<void()>& act)
{
    const auto notClockOnly = [](const Drawn& d) { return !d.area.Within(ClockBox); };
    x.Settle(window, 40ms, Clock::now() + 2s);
    const Clock::time_point pressed = Clock::now();
    act();
    const auto result = x.NextResult(window, pressed + 2s, ResultQuiet, notClockOnly);
    if (!result)
        Fail("a move drew nothing");
    return Milliseconds(result->last - pressed);
}

// The event device's file system, mounted in a folder of its own while this lives.
class EventDevice {
public:
    explicit EventDevice(const std::string& program)
        : folder_(MakeFolder()),
          fifo_(folder_ + ".commands"),
          process_(Start(program, folder_, fifo_)),
          commands_(fifo_)
    {
        unlink(fifo_.c_str());
        const std::string file = folder_ + "/event0";
        for (int tries = 0; access(file.c_str(), F_OK) != 0; ++tries) {
            if (tries == 100)
                Fail("the event device did not appear");
            usleep(100000);
        }
        setenv("SDL_JOYSTICK_DEVICE", file.c_str(), 1);
    }
    ~EventDevice() { rmdir(folder_.c_str()); }
    void Send(const std::string& line) { commands_.Send(line); }

private:
    static std::string MakeFolder()
    {
        std::string folder = "/tmp/brawl-event-device-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr)
            Fail("cannot make a folder for the event device");
        return folder;
    }
    static std::vector<std::string> Start(const std::string& program, const std::string& folder,
                                          const std::string& fifo)
    {
        if (mkfifo(fifo.c_str(), 0600) != 0)
            Fail("cannot make " + fifo);
        return {"/bin/sh", "-c", "exec \"$0\" \"$1\" <\"$2\"", program, folder, fifo};
    }

    std::string folder_;
    std::string fifo_;
    Process process_;  // unmounts the folder when it gets SIGTERM
    Commands commands_;
};

void Run(const std::string& padPlayer, const std::string& eventDevice)
{
    XSession x;
    std::optional<EventDevice> device;
    if (!eventDevice.empty())
        device.emplace(eventDevice);
    const std::string fifo = "/tmp/brawl-pad-latency-" + std::to_string(getpid());
    if (mkfifo(fifo.c_str(), 0600) != 0)
        Fail("cannot make " + fifo);
    Process process({"/bin/sh", "-c", "exec \"$0\" <\"$1\"", padPlayer, fifo});
    Commands pads(fifo);
    unlink(fifo.c_str());
    const auto splash = x.NextMapped(Clock::now() + 20s);
    if (!splash ||
        !x.NextDrawn(splash->window, Clock::now() + 20s, [](const Drawn&) { return true; }))
        Fail("no splash");
    // Player 1's pad: the event device's, announced as the system announces a pad, or virtual.
    const auto press1 = [&](const std::string& button) {
        if (device)
            device->Send("press " + button);
        else
            pads.Send("press 1 " + button);
    };
    pads.Send(device ? "announce" : "attach 1");
    pads.Send("attach 2");
    x.Settle(splash->window, 100ms, Clock::now() + 2s);
    x.Focus(splash->window);
    pads.Send("press 2 west");
    const auto battle = x.NextMapped(Clock::now() + 10s);
    if (!battle)
        Fail("the battle window did not open");
    const WindowId window = battle->window;
    x.Settle(window, 100ms, Clock::now() + 2s);
    x.Focus(window);
    for (const char* button : {"right", "down", "right", "down", "start"}) {
        press1(button);
        x.Settle(window, 40ms, Clock::now() + 2s);
    }
    x.SetNumLock(true);
    std::vector<double> buttons, keys;
    for (int move = 0; move < FightMoves; ++move) {
        const int kind = MoveCycle[static_cast<std::size_t>(move / 2) % MoveCycle.size()];
        const double ms =
            move % 2 == 0
                ? Timed(x, window, [&] { press1(Faces[static_cast<std::size_t>(kind - 1)]); })
                : Timed(x, window, [&] { x.Tap(XK_KP_1 + static_cast<unsigned long>(kind - 1)); });
        if (move >= HistoryFullFrom)
            (move % 2 == 0 ? buttons : keys).push_back(ms);
    }
    x.SetNumLock(false);
    std::printf("pad button to drawn result, %zu presses: median %.2f ms (max %.2f ms)\n",
                buttons.size(), Median(buttons), *std::max_element(buttons.begin(), buttons.end()));
    std::printf("keypad key to drawn result, %zu presses: median %.2f ms (max %.2f ms)\n",
                keys.size(), Median(keys), *std::max_element(keys.begin(), keys.end()));
}

}  // namespace
}  // namespace brawl::bench

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s PAD_PLAYER [EVENT_DEVICE]\n", argv[0]);
        return 2;
    }
    try {
        brawl::bench::Run(argv[1], argc == 3 ? argv[2] : "");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
