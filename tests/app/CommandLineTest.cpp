/*
 * Table-driven tests of CommandLine::Parse and CommandLine::Usage. Each case gives the arguments
 * and every field Parse is expected to set; the loop joins the arguments into one string so a
 * failure names the input. The tables show that options may repeat, that the last --computer wins,
 * that fields read before an error are kept, and that a network game and --computer cannot be
 * combined.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace brawl {
namespace {

using Action = CommandLine::Action;

// Wraps Parse so each case can pass its argument list directly.
CommandLine Parsed(const std::vector<const char*>& arguments)
{
    return CommandLine::Parse(arguments);
}

TEST(CommandLine, ReadsTheOptionsAPlayerTypesAndRefusesAnythingElse)
{
    // One row per input: the expected action, keypad flag, computer level and error text, which is
    // empty when parsing succeeds.
    struct Case {
        std::vector<const char*> arguments;
        Action action;
        bool noKeypad;
        std::optional<Level> computer;
        std::string error;
    };
    // Level names are matched case-sensitively, --computer alone means Normal, and in "--computer
    // hard" the level is already set to Normal when the extra argument is refused.
    const std::vector<Case> cases{
        {{}, Action::Play, false, std::nullopt, ""},
        {{"--no-keypad"}, Action::Play, true, std::nullopt, ""},
        {{"--no-keypad", "--no-keypad"}, Action::Play, true, std::nullopt, ""},
        {{"--help"}, Action::Help, false, std::nullopt, ""},
        {{"-h"}, Action::Help, false, std::nullopt, ""},
        {{"--version"}, Action::Version, false, std::nullopt, ""},
        // Whatever follows --help or --version is not read.
        {{"--help", "--bogus"}, Action::Help, false, std::nullopt, ""},
        {{"--no-keypad", "--version", "x"}, Action::Version, true, std::nullopt, ""},
        {{"--bogus"}, Action::Mistaken, false, std::nullopt, "unknown option '--bogus'"},
        {{"-platform", "wayland"},
         Action::Mistaken,
         false,
         std::nullopt,
         "unknown option '-platform'"},
        {{"--no-keypad", "fight"},
         Action::Mistaken,
         true,
         std::nullopt,
         "unexpected argument 'fight'"},
        {{"--no-keypad=yes"},
         Action::Mistaken,
         false,
         std::nullopt,
         "unknown option '--no-keypad=yes'"},
        {{"--computer"}, Action::Play, false, Level::Normal, ""},
        {{"--computer=easy"}, Action::Play, false, Level::Easy, ""},
        {{"--computer=normal", "--no-keypad"}, Action::Play, true, Level::Normal, ""},
        {{"--computer=easy", "--computer=hard"}, Action::Play, false, Level::Hard, ""},
        {{"--computer=Hard"},
         Action::Mistaken,
         false,
         std::nullopt,
         "unknown computer level 'Hard' (choose easy, normal or hard)"},
        {{"--computer="},
         Action::Mistaken,
         false,
         std::nullopt,
         "unknown computer level '' (choose easy, normal or hard)"},
        {{"--computer", "hard"},
         Action::Mistaken,
         false,
         Level::Normal,
         "unexpected argument 'hard'"},
        {{"--computers"}, Action::Mistaken, false, std::nullopt, "unknown option '--computers'"},
    };
    for (const Case& c : cases) {
        std::string given;
        for (const char* argument : c.arguments)
            given += std::string(" ") + argument;
        const CommandLine line = Parsed(c.arguments);
        // Every field is checked in every case, so a refusal must also leave the fields as the
        // table expects.
        EXPECT_EQ(line.action, c.action) << given;
        EXPECT_EQ(line.noKeypad, c.noKeypad) << given;
        EXPECT_EQ(line.computer, c.computer) << given;
        EXPECT_EQ(line.error, c.error) << given;
    }
}

// Covers --network, --host and --join. The default port is 47360; a port must be digits only, from
// 1 to 65535; an IPv6 address needs brackets to carry a port, and without them the whole text is
// the address.
TEST(CommandLine, ReadsANetworkGameAndRefusesOneItCannotPlay)
{
    using Role = CommandLine::Network::Role;
    using Network = CommandLine::Network;
    struct Case {
        std::vector<const char*> arguments;
        std::optional<Network> network;  // std::nullopt with an error: Mistaken
        std::string error;
    };
    const std::vector<Case> cases{
        {{"--network"}, Network{Role::Choose, "", 47360}, ""},
        {{"--host"}, Network{Role::Host, "", 47360}, ""},
        {{"--host=5000"}, Network{Role::Host, "", 5000}, ""},
        {{"--host", "--host"}, Network{Role::Host, "", 47360}, ""},
        {{"--join=10.0.0.2"}, Network{Role::Join, "10.0.0.2", 47360}, ""},
        {{"--join=pc.local:6000"}, Network{Role::Join, "pc.local", 6000}, ""},
        {{"--join=fe80::1"}, Network{Role::Join, "fe80::1", 47360}, ""},
        {{"--join=[fe80::1%eth0]:65535"}, Network{Role::Join, "fe80::1%eth0", 65535}, ""},
        {{"--join=[::1]"}, Network{Role::Join, "::1", 47360}, ""},
        {{"--host=0"}, std::nullopt, "port '0' is not a number from 1 to 65535"},
        {{"--host=65536"}, std::nullopt, "port '65536' is not a number from 1 to 65535"},
        {{"--host=+80"}, std::nullopt, "port '+80' is not a number from 1 to 65535"},
        {{"--host="}, std::nullopt, "port '' is not a number from 1 to 65535"},
        {{"--join=pc:"}, std::nullopt, "port '' is not a number from 1 to 65535"},
        {{"--join=pc:80x"}, std::nullopt, "port '80x' is not a number from 1 to 65535"},
        {{"--join"}, std::nullopt, "--join needs the host's address: --join=ADDRESS[:PORT]"},
        {{"--join="}, std::nullopt, "--join needs the host's address: --join=ADDRESS[:PORT]"},
        {{"--join=:80"}, std::nullopt, "no address of the host"},
        {{"--join=[::1"}, std::nullopt, "unreadable address '[::1'"},
        {{"--join=[::1]80"}, std::nullopt, "unreadable address '[::1]80'"},
        {{"--host", "--join=pc"},
         std::nullopt,
         "one network game at a time: '--join=pc' after another"},
        {{"--computer", "--host"},
         std::nullopt,
         "--computer plays at this computer alone: it does not go with a network game"},
    };
    for (const Case& c : cases) {
        std::string given;
        for (const char* argument : c.arguments)
            given += std::string(" ") + argument;
        const CommandLine line = Parsed(c.arguments);
        // The action is Play exactly when the row expects a network, and Mistaken otherwise.
        EXPECT_EQ(line.action, c.network ? Action::Play : Action::Mistaken) << given;
        // The network is compared only for accepted inputs; after an error its value is not
        // checked.
        if (c.network) {
            EXPECT_EQ(line.network, c.network) << given;
        }
        EXPECT_EQ(line.error, c.error) << given;
    }
}

TEST(CommandLine, UsageNamesTheCommandAndEveryOption)
{
    // The program name passed in appears in the first line of the usage text.
    const std::string usage = CommandLine::Usage("brawlquasar");
    // rfind with position 0 returns 0 only when the usage text starts with this line.
    EXPECT_EQ(usage.rfind("Usage: brawlquasar [--no-keypad] [--computer[=LEVEL]]\n", 0), 0u)
        << usage;
    // Each phrase only has to appear somewhere in the usage text, in any order.
    for (const char* option : {"--no-keypad", "--help", "--version", "7, 8, 9 and 0", "--computer",
                               "easy, normal", "south, east, west and north are moves 1 to 4",
                               "--network", "--host[=PORT]", "--join=ADDRESS[:PORT]", "47360"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace brawl
