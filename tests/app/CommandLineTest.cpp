#include "app/CommandLine.h"

#include <gtest/gtest.h>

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
        std::string error;
    };
    const std::vector<Case> cases{
        {{}, Action::Play, false, ""},
        {{"--no-keypad"}, Action::Play, true, ""},
        {{"--no-keypad", "--no-keypad"}, Action::Play, true, ""},
        {{"--help"}, Action::Help, false, ""},
        {{"-h"}, Action::Help, false, ""},
        {{"--version"}, Action::Version, false, ""},
        // Whatever follows --help or --version is not read.
        {{"--help", "--bogus"}, Action::Help, false, ""},
        {{"--no-keypad", "--version", "x"}, Action::Version, true, ""},
        {{"--bogus"}, Action::Mistaken, false, "unknown option '--bogus'"},
        {{"-platform", "wayland"}, Action::Mistaken, false, "unknown option '-platform'"},
        {{"--no-keypad", "fight"}, Action::Mistaken, true, "unexpected argument 'fight'"},
        {{"--no-keypad=yes"}, Action::Mistaken, false, "unknown option '--no-keypad=yes'"},
    };
    for (const Case& c : cases) {
        std::string given;
        for (const char* argument : c.arguments)
            given += std::string(" ") + argument;
        const CommandLine line = Parsed(c.arguments);
        EXPECT_EQ(line.action, c.action) << given;
        EXPECT_EQ(line.noKeypad, c.noKeypad) << given;
        EXPECT_EQ(line.error, c.error) << given;
    }
}

TEST(CommandLine, UsageNamesTheCommandAndEveryOption)
{
    const std::string usage = CommandLine::Usage("brawlquasar");
    EXPECT_EQ(usage.rfind("Usage: brawlquasar [--no-keypad]\n", 0), 0u) << usage;
    for (const char* option : {"--no-keypad", "--help", "--version", "7, 8, 9 and 0",
                               "south, east, west and north are moves 1 to 4"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace brawl
