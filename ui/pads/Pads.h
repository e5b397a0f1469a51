#pragma once

#include "ui/pads/PadSeats.h"
#include "ui/pads/StickLatch.h"

#include <QObject>
#include <QTimer>

#include <SDL_gamecontroller.h>

#include <map>
#include <memory>
#include <string>

namespace brawl {

class DeviceFile;
class DeviceMonitor;
struct PadButton;
struct SdlLibrary;

// The players' gamepads, read through SDL's game-controller part and turned into the key
// presses the keyboard would give (see PadButtonMap and PadKeys), so the windows read a pad as
// a keyboard. The first pad connected plays for player 1, the second for player 2 (see
// PadSeats); the keyboard keeps working beside them.
//
// At rest it costs nothing: pads are found when the system announces an input device
// (DeviceMonitor), and SDL is read only then and when a connected pad's device file has input
// (DeviceFile). Without a pad SDL is not even loaded (see SdlLibrary): it starts with the first
// joystick the system announces or, when one is connected already, once the event loop runs.
// A pad with no device file (SDL's virtual pads, which a program plugs into SDL itself) is read
// on a timer every millisecond while it is connected.
//
// What a button does is done from the event loop after the read that found it has returned
// (see MessageBox::RunFromEventLoop): a move may open a message box, and the pads are read on
// while it is open, so a pad closes it.
class Pads : public QObject {
    Q_OBJECT
public:
    // Watches for pads. `program` names the program in the line written to the standard error
    // about a pad SDL has no mapping for, or about SDL failing to start (pads are then not
    // read, and the game goes on without them).
    explicit Pads(std::string program);
    ~Pads() override;

    // Whether one player plays at this computer (against the computer, or against a player at
    // another computer): then every pad plays for that player, with player 1's keys, which the
    // battle window gives the local player. Applies to pads connected from then on.
    void SetOnePlayerHere(bool one);
    // The system announced input devices that came or went, `joystick` whether one of them is
    // a joystick: reads SDL, which then reports pads connected and unplugged. The first call
    // with a joystick starts SDL's game-controller part alone: no video, no audio, no window and
    // no signal handlers of SDL's; before that other announcements are let go. udev's monitor
    // calls this; a program that plugs SDL's virtual pads in, which the system does not
    // announce, calls it in the system's place.
    void Announced(bool joystick);

private:
    // One connected pad with a seat.
    struct Pad {
        SDL_GameController* controller;
        int player;
        StickLatch x;
        StickLatch y;
        DeviceFile* file;  // its device file, a child of this object; null when it has none
    };

    // Whether SDL has started; starts it at the first call.
    bool Start();
    // Reads and acts on everything SDL has seen since the last read: pads connected and
    // unplugged, buttons pressed and the left stick pushed.
    void Pump();
    void Connect(int deviceIndex);
    void SayUnknown(int deviceIndex) const;
    void Disconnect(SDL_JoystickID id);
    void Press(SDL_JoystickID id, SDL_GameControllerButton button);
    void Push(SDL_JoystickID id, SDL_GameControllerAxis axis, int value);
    // Runs the timer while a connected pad has no watched device file, and stops it otherwise.
    void TimeUnwatchedPads();
    // Does what `row` says for player `player`'s pad, in the window that has the keyboard.
    static void Act(int player, const PadButton& row);

    std::string program_;
    bool onePlayer_ = false;
    bool tried_ = false;               // Start has run
    const SdlLibrary* sdl_ = nullptr;  // SDL, once it has started
    std::unique_ptr<DeviceMonitor> monitor_;
    QTimer timer_;  // runs while a pad with no watched device file is connected
    PadSeats seats_;
    std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace brawl
