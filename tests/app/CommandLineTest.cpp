#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace brawl {
namespace {

using Action = CommandLine::Action;

CommandLine Parsed(const std::vector<const char*>& arguments)
{
    return CommandLine::Parse(arguments);
}

TEST(CommandLine, ReadsTheOptionsAPlayerTypesAndRefusesAnythingElse)
{
    struct Case {
        std::vector<const char*> arguments;
        Action action;
        bool noKeypad;
        std::optional<Level> computer;
        std::string error;
    };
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
        EXPECT_EQ(line.action, c.action) << given;
        EXPECT_EQ(line.noKeypad, c.noKeypad) << given;
        EXPECT_EQ(line.computer, c.computer) << given;
        EXPECT_EQ(line.error, c.error) << given;
    }
}

TEST(CommandLine, UsageNamesTheCommandAndEveryOption)
{
    const std::string usage = CommandLine::Usage("brawlquasar");
    EXPECT_EQ(usage.rfind("Usage: brawlquasar [--no-keypad] [--computer[=LEVEL]]\n", 0), 0u)
        << usage;
    for (const char* option : {"--no-keypad", "--help", "--version", "7, 8, 9 and 0", "--computer",
                               "easy, normal", "south, east, west and north are moves 1 to 4"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace brawl
