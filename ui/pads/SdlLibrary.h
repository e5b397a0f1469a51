#pragma once

#include <SDL.h>

namespace brawl {

// SDL2, loaded only when a pad is there to be read. Debian's SDL2 brings some thirty libraries
// (sound, video) with it, which would otherwise load with the program and slow its start and
// grow its memory for every player, pads or not. Each member is the SDL function of its name.
struct SdlLibrary {
    // The library, loaded and its functions found the first time; null when it cannot be
    // (then `error` says why).
    static const SdlLibrary* Get(const char** error);

    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_PollEvent) PollEvent;
    decltype(&SDL_IsGameController) IsGameController;
    decltype(&SDL_JoystickNameForIndex) JoystickNameForIndex;
    decltype(&SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID;
    decltype(&SDL_JoystickGetDeviceGUID) JoystickGetDeviceGUID;
    decltype(&SDL_JoystickGetGUIDString) JoystickGetGUIDString;
    decltype(&SDL_GameControllerOpen) GameControllerOpen;
    decltype(&SDL_GameControllerClose) GameControllerClose;
    decltype(&SDL_GameControllerGetSerial) GameControllerGetSerial;
    decltype(&SDL_GameControllerPath) GameControllerPath;
};

}  // namespace brawl
