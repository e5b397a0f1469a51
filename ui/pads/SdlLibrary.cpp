/*
 * Loads SDL2 with dlopen on first request and looks up each function the pad code calls by name.
 * The outcome is cached in a function-local static, so the load happens once per process. Load
 * returns either a filled SdlLibrary or an error text, and Get hands out a pointer to the stored
 * copy, or null along with that text.
 */
#include "ui/pads/SdlLibrary.h"

#include <dlfcn.h>

#include <optional>
#include <string>

namespace brawl {
namespace {

// The library's name as Debian's libsdl2-2.0-0 installs it.
constexpr const char* LibraryName = "libSDL2-2.0.so.0";

// The result of the one load: `library` holds a value only on success, and `error` is then empty;
// otherwise it holds dlerror's text or the age message.
struct Loaded {
    std::optional<SdlLibrary> library;
    std::string error;
};

template <class F>
bool Find(void* handle, F& function, const char* name)
{
    // dlsym yields a void pointer, which is cast to the member's own pointer type; a false result
    // stops the && chain in Load at the first name not exported.
    function = reinterpret_cast<F>(dlsym(handle, name));
    return function != nullptr;
}

Loaded Load()
{
    // Kept loaded for the rest of the process: SDL's state lives in it.
    void* handle = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return {std::nullopt, dlerror()};
    SdlLibrary sdl{};
    const bool found =
        Find(handle, sdl.SetHint, "SDL_SetHint") &&
        Find(handle, sdl.InitSubSystem, "SDL_InitSubSystem") &&
        Find(handle, sdl.QuitSubSystem, "SDL_QuitSubSystem") &&
        Find(handle, sdl.GetError, "SDL_GetError") &&
        Find(handle, sdl.PollEvent, "SDL_PollEvent") &&
        Find(handle, sdl.IsGameController, "SDL_IsGameController") &&
        Find(handle, sdl.JoystickNameForIndex, "SDL_JoystickNameForIndex") &&
        Find(handle, sdl.JoystickGetDeviceInstanceID, "SDL_JoystickGetDeviceInstanceID") &&
        Find(handle, sdl.JoystickGetDeviceGUID, "SDL_JoystickGetDeviceGUID") &&
        Find(handle, sdl.JoystickGetGUIDString, "SDL_JoystickGetGUIDString") &&
        Find(handle, sdl.GameControllerOpen, "SDL_GameControllerOpen") &&
        Find(handle, sdl.GameControllerClose, "SDL_GameControllerClose") &&
        Find(handle, sdl.GameControllerGetSerial, "SDL_GameControllerGetSerial") &&
        Find(handle, sdl.GameControllerPath, "SDL_GameControllerPath");
    // Any missing name gives the same message, which does not say which function was absent.
    if (!found)
        return {std::nullopt, std::string(LibraryName) + " is older than 2.24"};
    return {sdl, ""};
}

}  // namespace

const SdlLibrary* SdlLibrary::Get(const char** error)
{
    // Initialised once, so a failed load is never retried; `*error` points into this static string
    // and stays valid for the whole process.
    static const Loaded loaded = Load();
    *error = loaded.error.c_str();
    return loaded.library ? &*loaded.library : nullptr;
}

}  // namespace brawl
