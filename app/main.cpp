#include "app/CommandLine.h"
#include "brawl/Version.h"
#include "ui/network/FrmNetwork.h"
#include "ui/network/NetworkGames.h"
#include "ui/pads/Pads.h"
#include "ui/screen/access/ReaderNoise.h"
#include "ui/screen/desktop/DisplayGuard.h"
#include "ui/screen/desktop/Platform.h"
#include "ui/screen/desktop/ProcessEnd.h"
#include "ui/screen/form/FormInstances.h"
#include "ui/screen/program/Application.h"
#include "ui/screen/program/FirstPaint.h"
#include "ui/windows/ComputerTurns.h"
#include "ui/windows/frmSplash.h"
#include "ui/windows/PlayerKeys.h"

#include <cstdio>
#include <optional>
#include <span>
#include <string>

namespace {

// The command's name as the player typed it, without its folder.
std::string CommandName(const char* path)
{
    const std::string whole = path != nullptr && *path != '\0' ? path : "brawlquasar";
    return whole.substr(whole.find_last_of('/') + 1);
}

}  // namespace

// Answers --help and --version without a display; otherwise shows the splash window and runs
// until none of the program's windows is loaded.
int main(int argc, char** argv)
{
    const std::string program = CommandName(argv[0]);
    const brawl::CommandLine line =
        brawl::CommandLine::Parse(std::span<const char* const>(argv + 1, argv + argc));
    switch (line.action) {
    case brawl::CommandLine::Action::Help:
        std::fputs(brawl::CommandLine::Usage(program).c_str(), stdout);
        return 0;
    case brawl::CommandLine::Action::Version:
        std::printf("%s %s\n", brawl::version::Title, brawl::version::Text);
        return 0;
    case brawl::CommandLine::Action::Mistaken:
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", program.c_str(),
                     line.error.c_str(), program.c_str());
        return 2;
    case brawl::CommandLine::Action::Play:
        break;
    }
    if (!brawl::ChoosePlatform()) {
        std::fprintf(stderr, "%s\n", brawl::DisplayGuard::NoDisplayLine(program).c_str());
        return 1;
    }
    brawl::PlayerKeys::SetMainRowForPlayer2(line.noKeypad);
    brawl::ComputerTurns::SetLevel(line.computer);
    if (line.network) {
        using Role = brawl::CommandLine::Network::Role;
        constexpr auto RoleOf = [](Role role) {
            return role == Role::Host   ? brawl::FrmNetwork::Role::Host
                   : role == Role::Join ? brawl::FrmNetwork::Role::Join
                                        : brawl::FrmNetwork::Role::Choose;
        };
        brawl::FrmNetwork::SetRequest(RoleOf(line.network->role), line.network->address,
                                      line.network->port);
        brawl::frmSplash::SetNextWindow([] { brawl::FormInstances::Show<brawl::FrmNetwork>(); });
    }
    // The toolkit sees no argument of the player's: they have all been read above.
    int toolkitArgc = 1;
    std::optional<brawl::DisplayGuard> guard(std::in_place, program);
    brawl::Application app(toolkitArgc, argv);
    guard.reset();
    brawl::ReaderNoise::Filter();
    // The network games, when asked for: they end, and close their connections, before the
    // toolkit does.
    std::optional<brawl::NetworkGames> games;
    if (line.network)
        games.emplace(std::string(brawl::version::Text));
    brawl::FormInstances::Show<brawl::frmSplash>();
    // Gamepads, read once one is connected. Against the computer or over the network every pad
    // is the local player's; between two people at one computer the second pad is player 2's. The
    // watch for them starts once the splash window has drawn, which it does not need, and lasts
    // until the program ends.
    std::optional<brawl::Pads> pads;
    brawl::FirstPaint::Then([&pads, &program, &line] {
        pads.emplace(program);
        pads->SetOnePlayerHere(line.computer.has_value() || line.network.has_value());
    });
    return brawl::EndProcess(brawl::Application::exec());
}
