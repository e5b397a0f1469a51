/*
 * Turns the program's arguments into a CommandLine. Parse walks them in order: help and version
 * return at once, flags set fields, and anything else goes to NetworkOf, which recognises the
 * network options and reads ports and addresses through JoinAddress. The first unusable argument
 * ends the walk with Mistaken and an error text. A network game together with --computer is
 * refused only once every argument has been read. Usage builds the help text around the command's
 * name and DefaultPort.
 */
#include "app/CommandLine.h"

#include "protocol/JoinAddress.h"
#include "protocol/Message.h"

#include <string_view>

namespace brawl {
namespace {

// The network game `given` asks for, if it is one of the network options; when it is one but
// cannot be read, std::nullopt with `error` saying why.
std::optional<CommandLine::Network> NetworkOf(std::string_view given, std::string& error)
{
    using Role = CommandLine::Network::Role;
    // --network leaves the choice of hosting or joining to the network window, so there is no
    // address yet and the port is DefaultPort.
    if (given == "--network")
        return CommandLine::Network{Role::Choose, "", DefaultPort};
    if (given == "--host")
        return CommandLine::Network{Role::Host, "", DefaultPort};
    // The text after "=" is read by JoinAddress::PortIn; for example "--host=8000" hosts on port
    // 8000.
    if (constexpr std::string_view named = "--host="; given.starts_with(named)) {
        const std::string_view port = given.substr(named.size());
        if (const std::optional<std::uint16_t> number = JoinAddress::PortIn(port))
            return CommandLine::Network{Role::Host, "", *number};
        error = "port '" + std::string(port) + "' is not a number from 1 to 65535";
        return std::nullopt;
    }
    // A bare --join, or one with nothing after "=", is caught before the prefix test below, so a
    // missing address gets its own message.
    if (given == "--join" || given == "--join=") {
        error = "--join needs the host's address: --join=ADDRESS[:PORT]";
        return std::nullopt;
    }
    if (constexpr std::string_view named = "--join="; given.starts_with(named)) {
        // JoinAddress::Read writes its own reason into `error` when it fails, so the std::nullopt
        // below carries that message to Parse.
        const std::optional<JoinAddress> join =
            JoinAddress::Read(given.substr(named.size()), DefaultPort, error);
        if (!join)
            return std::nullopt;
        return CommandLine::Network{Role::Join, join->address, join->port};
    }
    // Not a network option, so `error` is left untouched; Parse relies on that to tell an unknown
    // argument from an unreadable network option.
    return std::nullopt;
}

}  // namespace

CommandLine CommandLine::Parse(std::span<const char* const> arguments)
{
    CommandLine line;
    for (const char* argument : arguments) {
        const std::string_view given(argument);
        // Returning here means later arguments are never read. Earlier ones still count: "--x
        // --help" is Mistaken, because the walk stops at "--x".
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
            // A later --computer=LEVEL replaces this value, and the reverse is also true; the last
            // one given wins.
            line.computer = Level::Normal;
            continue;
        }
        if (constexpr std::string_view named = "--computer="; given.starts_with(named)) {
            const std::string_view level = given.substr(named.size());
            // An unknown level leaves `computer` empty, and the argument is then reported as
            // Mistaken.
            line.computer = LevelNamed(level);
            if (line.computer)
                continue;
            line.action = Action::Mistaken;
            line.error =
                "unknown computer level '" + std::string(level) + "' (choose easy, normal or hard)";
            return line;
        }
        if (std::optional<Network> network = NetworkOf(given, line.error)) {
            // Repeating the same request passes, because Network compares role, address and port.
            // "--host --host" is accepted, while "--host --join=x" is not.
            if (line.network && line.network != network) {
                line.action = Action::Mistaken;
                line.error =
                    "one network game at a time: '" + std::string(given) + "' after another";
                return line;
            }
            line.network = network;
            continue;
        }
        line.action = Action::Mistaken;
        // A network option that could not be read has already filled `error`; keep its message
        // instead of calling the argument unknown.
        if (!line.error.empty())
            return line;
        // Text starting with '-' is reported as an unknown option, anything else as a stray
        // argument.
        line.error = given.starts_with('-') ? "unknown option '" + std::string(given) + "'"
                                            : "unexpected argument '" + std::string(given) + "'";
        return line;
    }
    // This is checked after the walk so the order does not matter: "--computer --host" and "--host
    // --computer" are both refused.
    if (line.network && line.computer) {
        line.action = Action::Mistaken;
        line.error = "--computer plays at this computer alone: it does not go with a network game";
    }
    return line;
}

std::string CommandLine::Usage(const std::string& program)
{
    return "Usage: " + program +
           " [--no-keypad] [--computer[=LEVEL]]\n"
           "       " +
           program +
           " --network | --host[=PORT] | --join=ADDRESS[:PORT]\n"
           "A fighting game for two players sharing one keyboard, or one player against\n"
           "the computer, or two players on two computers.\n"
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
           "  --network          play over the network: choose to host a game or join\n"
           "                     one in the network window\n"
           "  --host[=PORT]      host a game over the network as player 1: the window\n"
           "                     shows the join code and this computer's addresses;\n"
           "                     PORT is " +
           std::to_string(DefaultPort) +
           " unless named\n"
           "  --join=ADDRESS[:PORT]\n"
           "                     join the game hosted at ADDRESS (a name, an IPv4\n"
           "                     address, an IPv6 address, in brackets with a port)\n"
           "                     as player 2, with the join code the host shows\n"
           "  -h, --help         show this help and exit\n"
           "  --version          show the version and exit\n";
}

}  // namespace brawl
