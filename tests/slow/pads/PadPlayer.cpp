// The game as app/main.cpp starts it, with virtual pads that a test script plugs in, presses
// and unplugs through the standard input, one command a line:
//   attach N        plugs in pad N, a standard controller named "Virtual pad N"
//   detach N        unplugs pad N
//   press N BUTTON  presses and releases BUTTON of pad N: south east west north start back
//                   leftshoulder rightshoulder left right up down (the d-pad)
//   stick N AXIS V  pushes pad N's left stick along x or y to V, then lets it go
//   unknown         plugs in a joystick SDL has no controller mapping for
//   announce        announces a joystick as the system does when one is plugged in: for the
//                   pads SDL finds at its start in SDL_JOYSTICK_DEVICE, which the system's
//                   device manager does not know
// SDL's virtual joysticks enter SDL below its game-controller part, as a physical pad does, and
// the game reads them as it reads any pad: this program only moves them. A virtual pad holds
// what it is set to until SDL is read, so a button is held until SDL has reported it pressed to
// the game's reading (an event watch of SDL's sees each report), then let go until that is
// reported too; a stick likewise. One command is done at a time, in order. Plugging a pad in
// and unplugging it, which the system does not announce for virtual pads, is announced to the
// game here in the system's place.
// A pad reaches the window that has the keyboard in the program's own view, which may follow
// the X server's a moment later: the program writes "focus ID" to its standard output whenever
// that window changes, ID its X window id in decimal (0: none of its windows).
#include "ui/pads/Pads.h"
#include "ui/screen/access/ReaderNoise.h"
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
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

namespace {

// clang-format off
const std::map<std::string, SDL_GameControllerButton> Buttons{
    {"south", SDL_CONTROLLER_BUTTON_A},         {"east", SDL_CONTROLLER_BUTTON_B},
    {"west", SDL_CONTROLLER_BUTTON_X},          {"north", SDL_CONTROLLER_BUTTON_Y},
    {"start", SDL_CONTROLLER_BUTTON_START},     {"back", SDL_CONTROLLER_BUTTON_BACK},
    {"leftshoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {"rightshoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},  {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},      {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
};
// clang-format on

// A report SDL made to the game's reading: a button's state, or a stick axis's value.
struct Report {
    SDL_JoystickID pad;
    Uint32 type;  // SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP or SDL_CONTROLLERAXISMOTION
    int control;  // the button or the axis
    int value;    // the axis's value
    bool operator==(const Report&) const = default;
};

// The virtual pads plugged in, by the test's number, and the commands that move them.
class VirtualPads {
public:
    explicit VirtualPads(brawl::Pads& pads)
        : pads_(pads),
          input_(STDIN_FILENO, QSocketNotifier::Read)
    {
        QObject::connect(&input_, &QSocketNotifier::activated, [this] { Read(); });
        SDL_AddEventWatch(&VirtualPads::Watch, this);
    }
    ~VirtualPads() { SDL_DelEventWatch(&VirtualPads::Watch, this); }

private:
    // A step of a command that waits: `report` awaited, then `then` runs.
    struct Await {
        Report report;
        std::function<void()> then;
    };

    // Called by SDL for every event it reports, from within the game's reading of SDL.
    static int Watch(void* self, SDL_Event* event)
    {
        auto* pads = static_cast<VirtualPads*>(self);
        Report report{};
        if (event->type == SDL_CONTROLLERBUTTONDOWN || event->type == SDL_CONTROLLERBUTTONUP)
            report = {event->cbutton.which, event->type, event->cbutton.button, 0};
        else if (event->type == SDL_CONTROLLERAXISMOTION)
            report = {event->caxis.which, event->type, event->caxis.axis, event->caxis.value};
        else
            return 1;
        // Acted on once the game's reading has returned.
        QMetaObject::invokeMethod(
            &pads->context_, [pads, report] { pads->Seen(report); }, Qt::QueuedConnection);
        return 1;
    }

    void Seen(const Report& report)
    {
        if (!await_ || !(await_->report == report))
            return;
        const std::function<void()> then = std::move(await_->then);
        await_.reset();
        then();
    }

    void Read()
    {
        std::array<char, 512> buffer{};
        const ssize_t got = read(STDIN_FILENO, buffer.data(), buffer.size());
        if (got <= 0) {
            input_.setEnabled(false);
            return;
        }
        pending_.append(buffer.data(), static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
            commands_.push_back(pending_.substr(0, end));
            pending_.erase(0, end + 1);
        }
        Next();
    }

    // Runs the next command unless one is under way.
    void Next()
    {
        while (!await_ && !commands_.empty()) {
            const std::string line = commands_.front();
            commands_.pop_front();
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
        } else if (command == "announce") {
            pads_.Announced(true);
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
            pads_.Announced(true);
        } else if (command == "press" && joysticks_.contains(number)) {
            std::string name;
            words >> name;
            const auto button = Buttons.find(name);
            if (button == Buttons.end())
                Fail(line);
            Press(number, button->second);
        } else if (command == "stick" && joysticks_.contains(number)) {
            std::string axis;
            int value = 0;
            words >> axis >> value;
            const auto which = axis == "x" ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_LEFTY;
            Push(number, which, static_cast<Sint16>(value));
        } else {
            Fail(line);
        }
    }

    // Sets a button or stick axis of pad `number` with `set` to `value` until the game's
    // reading has reported `moved`, then back to 0 (let go, at the centre) until it has reported
    // `back`; then the next command runs.
    using Setter = std::function<void(SDL_Joystick*, Sint16)>;
    void Hold(int number, const Setter& set, Sint16 value, Report moved, Report back)
    {
        set(joysticks_.at(number), value);
        await_ = Await{moved, [this, number, set, back] {
                           // The pad may have been unplugged meanwhile.
                           if (!joysticks_.contains(number))
                               return Next();
                           set(joysticks_.at(number), 0);
                           await_ = Await{back, [this] { Next(); }};
                       }};
    }
    // Presses pad `number`'s `button` until the game's reading has seen it, then lets it go.
    void Press(int number, SDL_GameControllerButton button)
    {
        const SDL_JoystickID id = SDL_JoystickInstanceID(joysticks_.at(number));
        const auto set = [button](SDL_Joystick* pad, Sint16 down) {
            SDL_JoystickSetVirtualButton(pad, button, static_cast<Uint8>(down));
        };
        Hold(number, set, 1, {id, SDL_CONTROLLERBUTTONDOWN, button, 0},
             {id, SDL_CONTROLLERBUTTONUP, button, 0});
    }
    // Pushes pad `number`'s left stick along `axis` to `value` until the game's reading has
    // seen it, then lets it go back to the centre.
    void Push(int number, SDL_GameControllerAxis axis, Sint16 value)
    {
        const SDL_JoystickID id = SDL_JoystickInstanceID(joysticks_.at(number));
        const auto set = [axis](SDL_Joystick* pad, Sint16 to) {
            SDL_JoystickSetVirtualAxis(pad, axis, to);
        };
        Hold(number, set, value, {id, SDL_CONTROLLERAXISMOTION, axis, value},
             {id, SDL_CONTROLLERAXISMOTION, axis, 0});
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
        pads_.Announced(true);
    }

    [[noreturn]] static void Fail(const std::string& line)
    {
        std::fprintf(stderr, "pad player: cannot do \"%s\"\n", line.c_str());
        std::exit(3);
    }

    brawl::Pads& pads_;
    QSocketNotifier input_;
    QObject context_;  // receives what the event watch reports
    std::string pending_;
    std::deque<std::string> commands_;
    std::optional<Await> await_;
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
    brawl::ReaderNoise::Filter();
    brawl::FormInstances::Show<brawl::frmSplash>();
    // SDL is started here before the game's own start, so that the virtual pads can be plugged
    // in as soon as the first command comes; the game's start then finds it running. For the
    // same reason the pads are watched from here on, where the game watches them from the
    // splash's first paint on.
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
