#include "ui/pads/Pads.h"

#include "ui/pads/DeviceMonitor.h"
#include "ui/pads/PadButtonMap.h"
#include "ui/pads/PadKeys.h"
#include "ui/screen/form/FormInstances.h"
#include "ui/windows/FrmBattle.h"
#include "ui/windows/frmSplash.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QPushButton>
#include <QWindow>

#include <SDL.h>

#include <array>
#include <cstdio>
#include <utility>

namespace brawl {

Pads::Pads(std::string program)
    : program_(std::move(program))
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, &Pads::Pump);
    monitor_ = std::make_unique<DeviceMonitor>([this] { Pump(); });
    // SDL reads its controller database and looks through the devices as it starts; a thread
    // of its own does that while the first window draws. SDL sets these hints before it starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // SDL keeps its error message per thread: it is read here, and the thread's copy freed
    // (SDL frees it by itself only for threads it made).
    starter_ = std::thread([this] {
        sdlStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        std::string error = sdlStarted_ ? "" : SDL_GetError();
        SDL_TLSCleanup();
        QMetaObject::invokeMethod(
            this, [this, error = std::move(error)] { Started(error); }, Qt::QueuedConnection);
    });
}

Pads::~Pads()
{
    starter_.join();
    for (const auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad.controller);
    if (sdlStarted_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Pads::SetPlayer2IsComputer(bool computer)
{
    computer_ = computer;
}

void Pads::Started(const std::string& error)
{
    if (!sdlStarted_) {
        std::fprintf(stderr, "%s: gamepads cannot be read: %s\n", program_.c_str(), error.c_str());
        return;
    }
    started_ = true;
    Pump();
}

void Pads::Pump()
{
    if (!started_)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_JOYDEVICEADDED:
            if (SDL_IsGameController(event.jdevice.which) == SDL_FALSE)
                SayUnknown(event.jdevice.which);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            Connect(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Disconnect(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            Press(event.cbutton.which, static_cast<SDL_GameControllerButton>(event.cbutton.button));
            break;
        case SDL_CONTROLLERAXISMOTION:
            Push(event.caxis.which, static_cast<SDL_GameControllerAxis>(event.caxis.axis),
                 event.caxis.value);
            break;
        default:
            break;
        }
    }
}

void Pads::Connect(int deviceIndex)
{
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || pads_.contains(id))
        return;
    std::array<char, 33> guid{};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), guid.data(),
                              static_cast<int>(guid.size()));
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr)
        return;
    const char* serial = SDL_GameControllerGetSerial(controller);
    const std::string identity = std::string(guid.data()) + '/' + (serial != nullptr ? serial : "");
    const int player = seats_.Connect(id, identity, computer_ ? 1 : 2);
    if (player == 0) {
        SDL_GameControllerClose(controller);
        return;
    }
    pads_.emplace(id, Pad{controller, player, {}, {}});
    timer_.start();
}

void Pads::SayUnknown(int deviceIndex) const
{
    const char* name = SDL_JoystickNameForIndex(deviceIndex);
    std::fprintf(stderr,
                 "%s: the pad \"%s\" is not in SDL's controller database and is not used "
                 "(SDL_GAMECONTROLLERCONFIG can describe it)\n",
                 program_.c_str(), name != nullptr ? name : "?");
}

void Pads::Disconnect(SDL_JoystickID id)
{
    const auto pad = pads_.find(id);
    if (pad == pads_.end())
        return;
    SDL_GameControllerClose(pad->second.controller);
    pads_.erase(pad);
    seats_.Disconnect(id);
    if (pads_.empty())
        timer_.stop();
}

void Pads::Press(SDL_JoystickID id, SDL_GameControllerButton button)
{
    const auto pad = pads_.find(id);
    const PadButton* row = PadButtonMap::Find(button);
    if (pad != pads_.end() && row != nullptr)
        Act(pad->second.player, *row);
}

void Pads::Push(SDL_JoystickID id, SDL_GameControllerAxis axis, int value)
{
    const auto pad = pads_.find(id);
    if (pad == pads_.end())
        return;
    StickLatch* latch = axis == SDL_CONTROLLER_AXIS_LEFTX   ? &pad->second.x
                        : axis == SDL_CONTROLLER_AXIS_LEFTY ? &pad->second.y
                                                            : nullptr;
    if (latch == nullptr)
        return;
    if (const int direction = latch->Move(value); direction != 0)
        PadKeys::Press(PadButtonMap::StickKey(axis, direction));
}

void Pads::Act(int player, const PadButton& row)
{
    const QWindow* focus = QGuiApplication::focusWindow();
    if (focus == nullptr)
        return;
    // On the splash any button goes on, as any key does.
    if (const frmSplash* splash = FormInstances::Loaded<frmSplash>();
        splash != nullptr && splash->windowHandle() == focus) {
        PadKeys::Press(PadKey::Space);
        return;
    }
    FrmBattle* battle = FormInstances::Loaded<FrmBattle>();
    const bool inBattle = battle != nullptr && battle->windowHandle() == focus;
    if (inBattle && row.move != 0 && battle->Fighting()) {
        PadKeys::PressMove(player, row.move);
        return;
    }
    if (inBattle && row.start) {
        // Disabled, as in a fight, the button takes no click.
        battle->Control<QPushButton>("CmdStart").click();
        return;
    }
    PadKeys::Press(row.key);
}

}  // namespace brawl
