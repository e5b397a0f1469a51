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
           " [--no-keypad]\n"
           "A fighting game for two players sharing one keyboard.\n"
           "\n"
           "Player 1 moves with the keys 1 to 4 of the main keyboard, player 2 with the\n"
           "keys 1 to 4 of the numeric keypad (Num Lock on).\n"
           "\n"
           "Gamepads: the first connected is player 1's, the second player 2's. In a fight\n"
           "the face buttons south, east, west and north are moves 1 to 4; elsewhere the\n"
           "d-pad and left stick move between controls (left, right) and change a fighter\n"
           "(up, down), south acts as Space, east as Escape, Start presses START!!!.\n"
           "\n"
           "  --no-keypad  for keyboards without a numeric keypad: player 2 also moves\n"
           "               with the keys 7, 8, 9 and 0 of the main keyboard (moves 1 to 4)\n"
           "  -h, --help   show this help and exit\n"
           "  --version    show the version and exit\n";
}

}  // namespace brawl
