#pragma once

#include "opponent/Level.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace brawl {

// What the player asked for on the command line.
struct CommandLine {
    enum class Action {
        Play,      // start the game
        Help,      // print the usage and exit with status 0
        Version,   // print the name and version and exit with status 0
        Mistaken,  // print `error` and a hint, and exit with status 2
    };
    Action action = Action::Play;
    // --no-keypad: player 2 may also move with the main keyboard's 7, 8, 9 and 0.
    bool noKeypad = false;
    // --computer[=easy|normal|hard]: the computer plays player 2 at this level (normal when
    // none is named); std::nullopt: two people play.
    std::optional<Level> computer;
    // A game with a player at another computer: --network lets the player choose to host or
    // join in the network window, --host[=PORT] hosts a game (the host is player 1) and
    // --join=ADDRESS[:PORT] joins one (the guest is player 2); PORT is DefaultPort unless named.
    struct Network {
        enum class Role {
            Choose,
            Host,
            Join
        };
        Role role = Role::Choose;
        std::string address;  // the host's name or address, for Join
        std::uint16_t port = 0;

        bool operator==(const Network&) const = default;
    };
    std::optional<Network> network;
    std::string error;  // what was wrong, for Mistaken: "unknown option '--x'"

    // Reads the arguments after the program's name. --help and --version win over anything
    // after them; an unknown option, an unknown level, a port that is not 1 to 65535, an empty
    // address, two network games or a network game with --computer, or a stray argument is
    // Mistaken. The program
    // takes none of the toolkit's own options: the toolkit is set up through its environment
    // variables.
    static CommandLine Parse(std::span<const char* const> arguments);
    // The text --help prints, with `program` as the command's name.
    static std::string Usage(const std::string& program);
};

}  // namespace brawl
