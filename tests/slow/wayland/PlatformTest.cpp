/*
 * Checks which Qt platform list PlatformFor picks for each session environment in a table. Each
 * row's description goes on its failed expectation, so a failure names the case.
 */
#include "ui/screen/desktop/Platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One case. By the rows' descriptions, the environment's three strings are the player's requested
// platform, the X display and the Wayland display.
struct Session {
    const char* what;
    brawl::SessionEnvironment environment;
    std::string expected;
};

TEST(Platform, XWhereverAnXServerIsOfferedWaylandOnlyWithoutOneAndThePlayersChoiceAlways)
{
    // An empty expectation leaves the choice to Qt. A player's request wins over whatever displays
    // exist, even X where only Wayland runs.
    const std::vector<Session> sessions{
        {"X session", {"", ":0", ""}, "xcb"},
        {"Wayland session with XWayland", {"", ":0", "wayland-0"}, "xcb;wayland"},
        {"Wayland session without XWayland", {"", "", "wayland-0"}, "wayland"},
        {"no display at all: Qt's own default and message", {"", "", ""}, ""},
        {"the player asks for Wayland in a Wayland session",
         {"wayland", ":0", "wayland-0"},
         "wayland"},
        {"the player asks for X where only Wayland runs", {"xcb", "", "wayland-0"}, "xcb"},
        {"the player's list of fallbacks", {"wayland;xcb", ":1", "wayland-1"}, "wayland;xcb"},
        {"the player asks for the offscreen platform", {"offscreen", "", ""}, "offscreen"},
    };
    for (const Session& s : sessions)
        EXPECT_EQ(brawl::PlatformFor(s.environment), s.expected) << s.what;
}

}  // namespace
