#pragma once

#include "ui/network/GuestGame.h"
#include "ui/network/HostGame.h"

#include <memory>
#include <string>

namespace brawl {

// The program's network games: the one it hosts or the one it joined, which outlive the windows
// that show them. One instance, made by the program's start for as long as its event loop runs
// and gone before the toolkit, so that every socket closes while the toolkit is there.
class NetworkGames {
public:
    // `program` is the program's version text, said in every version check.
    explicit NetworkGames(std::string program);
    ~NetworkGames();
    NetworkGames(const NetworkGames&) = delete;
    NetworkGames& operator=(const NetworkGames&) = delete;

    // The instance, or null outside its lifetime.
    static NetworkGames* Current();

    // A new hosted game, listening on `port`, in place of any earlier game; null with `error` in
    // words when the network library cannot be loaded or the port cannot be listened on.
    HostGame* Host(std::uint16_t port, std::string& error);
    // A new joined game, not yet connected (GuestGame::Join), in place of any earlier game; null
    // with `error` when the network library cannot be loaded.
    GuestGame* Guest(std::string& error);

private:
    // Ends the game there is, if any.
    void Forget();

    std::string program_;
    std::unique_ptr<HostGame> host_;
    std::unique_ptr<GuestGame> guest_;
};

}  // namespace brawl
