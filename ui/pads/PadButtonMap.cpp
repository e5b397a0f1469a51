#include "ui/pads/PadButtonMap.h"

#include <algorithm>
#include <array>

namespace brawl {
namespace {

// clang-format off
// SDL names the face buttons by an Xbox pad's letters: A is south, B east, X west, Y north.
constexpr std::array Map{
    PadButton{SDL_CONTROLLER_BUTTON_A,             1, PadKey::Space,   nullptr},  // south
    PadButton{SDL_CONTROLLER_BUTTON_B,             2, PadKey::Escape,  nullptr},  // east
    PadButton{SDL_CONTROLLER_BUTTON_X,             3, PadKey::None,    nullptr},  // west
    PadButton{SDL_CONTROLLER_BUTTON_Y,             4, PadKey::None,    nullptr},  // north
    PadButton{SDL_CONTROLLER_BUTTON_DPAD_LEFT,     0, PadKey::Backtab, nullptr},
    PadButton{SDL_CONTROLLER_BUTTON_DPAD_RIGHT,    0, PadKey::Tab,     nullptr},
    PadButton{SDL_CONTROLLER_BUTTON_DPAD_UP,       0, PadKey::Up,      nullptr},
    PadButton{SDL_CONTROLLER_BUTTON_DPAD_DOWN,     0, PadKey::Down,    nullptr},
    PadButton{SDL_CONTROLLER_BUTTON_START,         0, PadKey::None,    "CmdStart"},
    PadButton{SDL_CONTROLLER_BUTTON_BACK,          0, PadKey::None,    "CmdStop"},
    PadButton{SDL_CONTROLLER_BUTTON_LEFTSHOULDER,  0, PadKey::None,    "CmdProfile"},
    PadButton{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0, PadKey::None,    "CmdProfile"},
};

// The left stick pushed along an axis, as the d-pad button in that direction.
struct StickPush {
    SDL_GameControllerAxis axis;
    int direction;
    SDL_GameControllerButton asButton;
};
constexpr std::array Stick{
    StickPush{SDL_CONTROLLER_AXIS_LEFTX, -1, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    StickPush{SDL_CONTROLLER_AXIS_LEFTX, +1, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    StickPush{SDL_CONTROLLER_AXIS_LEFTY, -1, SDL_CONTROLLER_BUTTON_DPAD_UP},
    StickPush{SDL_CONTROLLER_AXIS_LEFTY, +1, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
};
// clang-format on

}  // namespace

const PadButton* PadButtonMap::Find(SDL_GameControllerButton button)
{
    const auto row = std::ranges::find(Map, button, &PadButton::button);
    return row != Map.end() ? &*row : nullptr;
}

PadKey PadButtonMap::StickKey(SDL_GameControllerAxis axis, int direction)
{
    const auto push = std::ranges::find_if(
        Stick, [&](const StickPush& p) { return p.axis == axis && p.direction == direction; });
    if (push == Stick.end())
        return PadKey::None;
    const PadButton* row = Find(push->asButton);
    return row != nullptr ? row->key : PadKey::None;
}

}  // namespace brawl
