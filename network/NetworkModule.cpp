#include "network/NetworkModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace brawl {
namespace {

struct Loaded {
    const NetworkModule* module;
    std::string error;
};

Loaded Load()
{
    // Found from the executable's own folder, where the build puts it and the package installs
    // it at the same relative path (BRAWL_NETWORK_MODULE, set by the build).
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) {
        return {nullptr, "cannot find the program's own folder: " + failed.message()};
    }
    const std::string path = (program.parent_path() / BRAWL_NETWORK_MODULE).lexically_normal();
    // Kept loaded for the rest of the process: the links it makes run its code.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return {nullptr, dlerror()};
    }
    using Entry = const NetworkModule* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, "brawl_network_module"));
    if (entry == nullptr) {
        return {nullptr, path + " has no brawl_network_module"};
    }
    return {entry(), ""};
}

}  // namespace

const NetworkModule* NetworkModule::Get(std::string& error)
{
    static const Loaded loaded = Load();
    error = loaded.error;
    return loaded.module;
}

}  // namespace brawl
