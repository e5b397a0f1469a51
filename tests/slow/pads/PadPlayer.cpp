// The game as app/main.cpp starts it, with virtual pads that a test script plugs in, presses
// and unplugs through the standard input, one command a line:
//   attach N        plugs in pad N, a standard controller named "Virtual pad N"
//   detach N        unplugs pad N
//   press N BUTTON  presses and releases BUTTON of pad N: south east west north start back
//                   left right up down (the d-pad)
//   stick N AXIS V  pushes pad N's left stick along x or y to V, then lets it go
//   unknown         plugs in a joystick SDL has no controller mapping for
// SDL's virtual joysticks enter SDL below its game-controller part, as a physical pad does.
// Each command is done as soon as it is read, also while a message box's own event loop runs.
// A pad reaches the window that has the keyboard in the program's own view, which may follow
// the X server's a moment later: the program writes "focus ID" to its standard output whenever
// that window changes, ID its X window id in decimal (0: none of its windows).
#include "ui/pads/Pads.h"
#include "ui/screen/desktop/Platform.h"
#include "ui/screen/desktop/ProcessEnd.h"
#include "ui/screen/form/FormInstances.h"
#include "ui/screen/program/Application.h"
#include "ui/windows/frmSplash.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWindow>

#include <SDL.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace {

// clang-format off
const std::map<std::string, SDL_GameControllerButton> Buttons{
    {"south", SDL_CONTROLLER_BUTTON_A},         {"east", SDL_CONTROLLER_BUTTON_B},
    {"west", SDL_CONTROLLER_BUTTON_X},          {"north", SDL_CONTROLLER_BUTTON_Y},
    {"start", SDL_CONTROLLER_BUTTON_START},     {"back", SDL_CONTROLLER_BUTTON_BACK},
    {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},  {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},      {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
};
// clang-format on

// The virtual pads plugged in, by the test's number, and the commands that drive them.
class VirtualPads {
public:
    explicit VirtualPads(brawl::Pads& pads)
        : pads_(pads),
          input_(STDIN_FILENO, QSocketNotifier::Read)
    {
        QObject::connect(&input_, &QSocketNotifier::activated, [this] { Read(); });
    }

private:
    void Read()
    {
        std::array<char, 512> buffer{};
        const ssize_t got = read(STDIN_FILENO, buffer.data(), buffer.size());
        if (got <= 0) {
            input_.setEnabled(false);
            return;
        }
        pending_.append(buffer.data(), static_cast<std::size_t>(got));
        // A command may open a message box whose event loop reads the next ones: each line
        // leaves the buffer before it runs.
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
            const std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            Run(line);
        }
    }

    void Run(const std::string& line)
    {
        std::istringstream words(line);
        std::string command;
        int number = 0;
        words >> command >> number;
        if (command == "attach") {
            Attach(number, SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                   "Virtual pad " + std::to_string(number));
        } else if (command == "unknown") {
            Attach(0, SDL_JOYSTICK_TYPE_UNKNOWN, "Odd stick");
        } else if (command == "detach" && joysticks_.contains(number)) {
            SDL_Joystick* joystick = joysticks_.at(number);
            joysticks_.erase(number);
            const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
            for (int index = 0; index < SDL_NumJoysticks(); ++index) {
                if (SDL_JoystickGetDeviceInstanceID(index) == id)
                    SDL_JoystickDetachVirtual(index);
            }
            SDL_JoystickClose(joystick);
            pads_.Pump();
        } else if (command == "press" && joysticks_.contains(number)) {
            std::string name;
            words >> name;
            const auto button = Buttons.find(name);
            if (button == Buttons.end())
                Fail(line);
            SDL_Joystick* joystick = joysticks_.at(number);
            SDL_JoystickSetVirtualButton(joystick, button->second, 1);
            pads_.Pump();
            // The press may have unplugged the pad meanwhile (a command read in a box's loop).
            if (joysticks_.contains(number)) {
                SDL_JoystickSetVirtualButton(joystick, button->second, 0);
                pads_.Pump();
            }
        } else if (command == "stick" && joysticks_.contains(number)) {
            std::string axis;
            int value = 0;
            words >> axis >> value;
            const auto which = axis == "x" ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_LEFTY;
            SDL_Joystick* joystick = joysticks_.at(number);
            SDL_JoystickSetVirtualAxis(joystick, which, static_cast<Sint16>(value));
            pads_.Pump();
            if (joysticks_.contains(number)) {
                SDL_JoystickSetVirtualAxis(joystick, which, 0);
                pads_.Pump();
            }
        } else {
            Fail(line);
        }
    }

    void Attach(int number, SDL_JoystickType type, const std::string& name)
    {
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = static_cast<Uint16>(type);
        const bool standard = type == SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = static_cast<Uint16>(standard ? SDL_CONTROLLER_AXIS_MAX : 2);
        description.nbuttons = static_cast<Uint16>(standard ? SDL_CONTROLLER_BUTTON_MAX : 4);
        description.name = name.c_str();
        const int index = SDL_JoystickAttachVirtualEx(&description);
        SDL_Joystick* joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        if (joystick == nullptr) {
            std::fprintf(stderr, "pad player: cannot attach %s: %s\n", name.c_str(),
                         SDL_GetError());
            std::exit(3);
        }
        if (standard)
            joysticks_[number] = joystick;
        pads_.Pump();
    }

    [[noreturn]] static void Fail(const std::string& line)
    {
        std::fprintf(stderr, "pad player: cannot do \"%s\"\n", line.c_str());
        std::exit(3);
    }

    brawl::Pads& pads_;
    QSocketNotifier input_;
    std::string pending_;
    std::map<int, SDL_Joystick*> joysticks_;
};

}  // namespace

int main(int argc, char** argv)
{
    (void)argc;
    if (!brawl::ChoosePlatform())
        return 1;
    int toolkitArgc = 1;
    brawl::Application app(toolkitArgc, argv);
    brawl::FormInstances::Show<brawl::frmSplash>();
    // SDL is started here before the game's own start, so that the virtual pads can be plugged
    // in as soon as the first command comes; the game's start then finds it running.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "pad player: SDL: %s\n", SDL_GetError());
        return 3;
    }
    brawl::Pads pads("brawl_pad_player");
    VirtualPads virtualPads(pads);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [](QWindow* window) {
        std::printf("focus %llu\n",
                    window != nullptr ? static_cast<unsigned long long>(window->winId()) : 0ULL);
        std::fflush(stdout);
    });
    const int status = brawl::EndProcess(brawl::Application::exec());
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    return status;
}
