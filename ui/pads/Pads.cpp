/*
 * Reads gamepads through SDL's game controller subsystem, started on first need, and turns their
 * buttons and left stick into key presses, moves and battle-window clicks. SDL is pumped on udev
 * announcements, on input from a pad's device file, and on a 1 ms timer only while some pad has no
 * watched file. Each opened pad keeps its controller, player, stick latches and file in pads_,
 * keyed by its SDL instance id.
 */
#include "ui/pads/Pads.h"

#include "ui/pads/DeviceFile.h"
#include "ui/pads/DeviceMonitor.h"
#include "ui/pads/PadButtonMap.h"
#include "ui/pads/PadKeys.h"
#include "ui/pads/SdlLibrary.h"
#include "ui/screen/desktop/MessageBox.h"
#include "ui/screen/form/FormInstances.h"
#include "ui/windows/FrmBattle.h"
#include "ui/windows/frmSplash.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace brawl {

Pads::Pads(std::string program)
    : program_(std::move(program))
{
    // A precise 1 ms timer keeps polled input from lagging; TimeUnwatchedPads runs it only while
    // some pad has no watched file.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, &Pads::Pump);
    monitor_ = std::make_unique<DeviceMonitor>([this](bool joystick) { Announced(joystick); });
    // A pad connected already is read once the event loop runs, after the first window's
    // first drawing has been asked for.
    if (monitor_->JoystickPresent())
        QTimer::singleShot(0, this, [this] { Announced(true); });
}

Pads::~Pads()
{
    // Start never succeeded, so there is no controller to close and no subsystem to quit.
    if (sdl_ == nullptr)
        return;
    for (const auto& [id, pad] : pads_)
        sdl_->GameControllerClose(pad.controller);
    sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Pads::SetOnePlayerHere(bool one)
{
    onePlayer_ = one;
}

bool Pads::Start()
{
    // SDL is tried once: a failure is written to stderr once, and every later call answers from
    // sdl_ without trying again.
    if (tried_)
        return sdl_ != nullptr;
    tried_ = true;
    const char* error = "";
    const SdlLibrary* sdl = SdlLibrary::Get(&error);
    if (sdl != nullptr) {
        // SDL installs no signal handlers of its own and delivers pad events whichever window has
        // focus.
        sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        sdl->SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (sdl->InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
            sdl_ = sdl;
            return true;
        }
        error = sdl->GetError();
    }
    std::fprintf(stderr, "%s: gamepads cannot be read: %s\n", program_.c_str(), error);
    return false;
}

void Pads::Announced(bool joystick)
{
    // Before SDL is started only a joystick announcement starts it; once it runs, every
    // announcement pumps it so that its added and removed events are read.
    if (sdl_ != nullptr || joystick)
        Pump();
}

void Pads::Pump()
{
    if (!Start())
        return;
    SDL_Event event;
    while (sdl_->PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_JOYDEVICEADDED:
            // A joystick SDL cannot map as a game controller gets only a message on stderr; a
            // mapped one is opened on its own CONTROLLERDEVICEADDED event.
            if (sdl_->IsGameController(event.jdevice.which) == SDL_FALSE)
                SayUnknown(event.jdevice.which);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For added events `which` is a device index; for removed, button and axis events it
            // is the instance id that pads_ is keyed by.
            Connect(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Disconnect(event.cdevice.which);
            break;
        // Releases are not read: each press acts once.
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
    const SDL_JoystickID id = sdl_->JoystickGetDeviceInstanceID(deviceIndex);
    // An invalid index, or a pad already opened, is skipped.
    if (id < 0 || pads_.contains(id))
        return;
    std::array<char, 33> guid{};
    sdl_->JoystickGetGUIDString(sdl_->JoystickGetDeviceGUID(deviceIndex), guid.data(),
                                static_cast<int>(guid.size()));
    SDL_GameController* controller = sdl_->GameControllerOpen(deviceIndex);
    if (controller == nullptr)
        return;
    const char* serial = sdl_->GameControllerGetSerial(controller);
    // With no serial the identity is the GUID and a slash, so two pads with the same GUID and no
    // serial share an identity and either may take the seat the other left.
    const std::string identity = std::string(guid.data()) + '/' + (serial != nullptr ? serial : "");
    // While player 2 is the computer only seat 1 is offered; a pad that finds no seat it may take
    // is closed and never read.
    const int player = seats_.Connect(id, identity, onePlayer_ ? 1 : 2);
    if (player == 0) {
        sdl_->GameControllerClose(controller);
        return;
    }
    // SDL reads the pad from its device file when it has one: then SDL is read when that file
    // has input, and otherwise on the timer.
    DeviceFile* file = nullptr;
    if (const char* path = sdl_->GameControllerPath(controller); path != nullptr) {
        // A file that fails leaves its pad to the timer until SDL reports it unplugged.
        file = new DeviceFile(path, [this] {
            Pump();
            TimeUnwatchedPads();
        });
        file->setParent(this);
    }
    pads_.emplace(id, Pad{controller, player, {}, {}, file});
    TimeUnwatchedPads();
}

void Pads::SayUnknown(int deviceIndex) const
{
    const char* name = sdl_->JoystickNameForIndex(deviceIndex);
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
    sdl_->GameControllerClose(pad->second.controller);
    // The file's own callback may be what read the removal: it goes once that has returned.
    if (pad->second.file != nullptr)
        pad->second.file->deleteLater();
    pads_.erase(pad);
    // The seat keeps this pad's identity, so the pad gets the same player when plugged in again.
    seats_.Disconnect(id);
    TimeUnwatchedPads();
}

void Pads::TimeUnwatchedPads()
{
    const bool unwatched = std::ranges::any_of(pads_, [](const auto& entry) {
        return entry.second.file == nullptr || !entry.second.file->Watching();
    });
    // The timer runs while any pad lacks a watching file and stops when none does, also when pads_
    // is empty.
    if (unwatched && !timer_.isActive())
        timer_.start();
    else if (!unwatched)
        timer_.stop();
}

void Pads::Press(SDL_JoystickID id, SDL_GameControllerButton button)
{
    const auto pad = pads_.find(id);
    const PadButton* row = PadButtonMap::Find(button);
    if (pad == pads_.end() || row == nullptr)
        return;
    const int player = pad->second.player;
    // `row` points into a table of static storage, so it is still valid whenever the action runs.
    MessageBox::RunFromEventLoop(*this, [player, row] { Act(player, *row); });
}

void Pads::Push(SDL_JoystickID id, SDL_GameControllerAxis axis, int value)
{
    const auto pad = pads_.find(id);
    if (pad == pads_.end())
        return;
    // Only the left stick's two axes have latches; every other axis is ignored.
    StickLatch* latch = axis == SDL_CONTROLLER_AXIS_LEFTX   ? &pad->second.x
                        : axis == SDL_CONTROLLER_AXIS_LEFTY ? &pad->second.y
                                                            : nullptr;
    if (latch == nullptr)
        return;
    // Only a nonzero direction from the pad's latch presses a key: LEFTY with -1, for example,
    // maps through DPAD_UP to PadKey::Up.
    if (const int direction = latch->Move(value); direction != 0) {
        const PadKey key = PadButtonMap::StickKey(axis, direction);
        MessageBox::RunFromEventLoop(*this, [key] { PadKeys::Press(key); });
    }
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
    // In the focused battle window during a fight, a face button is its pad's player's move, sent
    // as that player's key.
    if (inBattle && row.move != 0 && battle->Fighting()) {
        PadKeys::PressMove(player, row.move);
        return;
    }
    // Outside a fight, Start, Back and the shoulder buttons click their battle-window button.
    if (inBattle && row.clicks != nullptr) {
        // A disabled button takes no click: START in a fight, STOP outside one.
        battle->Control<QPushButton>(row.clicks).click();
        return;
    }
    // Anywhere else the button stands in for its key; west and north map to None, so outside a
    // fight they press nothing.
    PadKeys::Press(row.key);
}

}  // namespace brawl
