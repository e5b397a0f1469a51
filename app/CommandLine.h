#pragma once

#include "opponent/Level.h"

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
    std::string error;  // what was wrong, for Mistaken: "unknown option '--x'"

    // Reads the arguments after the program's name. --help and --version win over anything
    // after them; an unknown option, an unknown level or a stray argument is Mistaken. The program
    // takes none of the toolkit's own options: the toolkit is set up through its environment
    // variables.
    static CommandLine Parse(std::span<const char* const> arguments);
    // The text --help prints, with `program` as the command's name.
    static std::string Usage(const std::string& program);
};

}  // namespace brawl
