#include "app/CommandLine.h"

#include <string_view>

namespace brawl {

CommandLine CommandLine::Parse(std::span<const char* const> arguments)
{
    CommandLine line;
    for (const char* argument : arguments) {
        const std::string_view given(argument);
        if (given == "--help" || given == "-h") {
            line.action = Action::Help;
            return line;
        }
        if (given == "--version") {
            line.action = Action::Version;
            return line;
        }
        if (given == "--no-keypad") {
            line.noKeypad = true;
            continue;
        }
        if (given == "--computer") {
            line.computer = Level::Normal;
            continue;
        }
        if (constexpr std::string_view named = "--computer="; given.starts_with(named)) {
            const std::string_view level = given.substr(named.size());
            line.computer = LevelNamed(level);
            if (line.computer)
                continue;
            line.action = Action::Mistaken;
            line.error =
                "unknown computer level '" + std::string(level) + "' (choose easy, normal or hard)";
            return line;
        }
        line.action = Action::Mistaken;
        line.error = given.starts_with('-') ? "unknown option '" + std::string(given) + "'"
                                            : "unexpected argument '" + std::string(given) + "'";
        return line;
    }
    return line;
}

std::string CommandLine::Usage(const std::string& program)
{
    return "Usage: " + program +
           " [--no-keypad] [--computer[=LEVEL]]\n"
           "A fighting game for two players sharing one keyboard, or one player against\n"
           "the computer.\n"
           "\n"
           "Player 1 moves with the keys 1 to 4 of the main keyboard, player 2 with the\n"
           "keys 1 to 4 of the numeric keypad (Num Lock on).\n"
           "\n"
           "Gamepads: the first connected is player 1's, the second player 2's (with\n"
           "--computer, every pad is player 1's). In a fight the face buttons\n"
           "south, east, west and north are moves 1 to 4; elsewhere the d-pad and left\n"
           "stick move between controls (left, right) and change a fighter (up, down),\n"
           "south acts as Space, east as Escape, Start presses START!!!. In the\n"
           "battle window Back (Select) presses STOP!!! and either shoulder button\n"
           "Character Profiles!!!, in a fight too; these are never moves.\n"
           "\n"
           "  --no-keypad        for keyboards without a numeric keypad: player 2 also\n"
           "                     moves with the keys 7, 8, 9 and 0 of the main keyboard\n"
           "                     (moves 1 to 4)\n"
           "  --computer[=LEVEL] play against the computer: it is player 2 and answers\n"
           "                     each move after about a second; LEVEL is easy, normal\n"
           "                     (the default) or hard\n"
           "  -h, --help         show this help and exit\n"
           "  --version          show the version and exit\n";
}

}  // namespace brawl
