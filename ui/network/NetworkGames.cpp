/*
 * Holds at most one network game, hosted or joined; the constructor records the instance for
 * Current and the destructor clears it. Host and Guest end any earlier game before making their
 * own.
 */
#include "ui/network/NetworkGames.h"

#include "network/NetworkModule.h"

#include <utility>

namespace brawl {
namespace {

NetworkGames* current = nullptr;

}  // namespace

NetworkGames::NetworkGames(std::string program)
    : program_(std::move(program))
{
    current = this;
}

NetworkGames::~NetworkGames()
{
    Forget();
    current = nullptr;
}

NetworkGames* NetworkGames::Current()
{
    return current;
}

HostGame* NetworkGames::Host(std::uint16_t port, std::string& error)
{
    const NetworkModule* module = NetworkModule::Get(error);
    if (module == nullptr)
        return nullptr;
    Forget();
    auto host = std::make_unique<HostGame>(*module, program_);
    // A port that cannot be listened on leaves no game at all: the earlier one is already gone and
    // the new one is destroyed on return.
    if (!host->Listen(port, error))
        return nullptr;
    host_ = std::move(host);
    return host_.get();
}

GuestGame* NetworkGames::Guest(std::string& error)
{
    const NetworkModule* module = NetworkModule::Get(error);
    if (module == nullptr)
        return nullptr;
    Forget();
    guest_ = std::make_unique<GuestGame>(*module, program_);
    return guest_.get();
}

void NetworkGames::Forget()
{
    host_.reset();
    guest_.reset();
}

}  // namespace brawl
