/*
 * A table-driven test of PadSeats. Each story starts from a fresh PadSeats and replays connects
 * and unplugs, checking after each connect both the player Connect returns and what PlayerOf
 * reports, and after each unplug that the pad has no player. The stories bring a returning pad
 * back under a new id with its old identity, such as pad 10 "a" returning as 13 "a", and expect it
 * to get its old player back.
 */
#include "ui/pads/PadSeats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One step of a pad's life: connected (with its identity) or unplugged, and the player it
// should then play for (for an unplug, the player the other listed pad still has).
struct Step {
    // True for a connect, false for an unplug; an unplug uses only id.
    bool connect;
    int id;
    std::string identity;
    // 0 means no player. For an unplug the loop does not read this field and instead checks that
    // PlayerOf(id) is 0.
    int expected;
};

struct Story {
    const char* what;
    // Passed to every Connect; the story against the computer uses 1.
    int players;
    std::vector<Step> steps;
};

// clang-format off
const std::vector<Story> Stories{
    {"the first pad is player 1's, the second player 2's, a third none", 2,
     {{true, 10, "a", 1}, {true, 11, "b", 2}, {true, 12, "c", 0}}},
    {"an unplugged pad gets its old player back", 2,
     {{true, 10, "a", 1}, {true, 11, "b", 2}, {false, 10, "", 0},
      {true, 13, "a", 1}}},
    {"player 2's pad gets player 2 back though player 1's seat is free too", 2,
     {{true, 10, "a", 1}, {true, 11, "b", 2}, {false, 10, "", 0}, {false, 11, "", 0},
      {true, 14, "b", 2}, {true, 15, "a", 1}}},
    {"two pads of one model each get their own player back", 2,
     {{true, 10, "same", 1}, {true, 11, "same", 2}, {false, 11, "", 0},
      {true, 12, "same", 2}}},
    {"a new pad takes a never used seat before an unplugged pad's", 2,
     {{true, 10, "a", 1}, {false, 10, "", 0}, {true, 11, "b", 2}, {true, 12, "a", 1}}},
    {"a new pad takes the seat of an unplugged pad when no other is left", 2,
     {{true, 10, "a", 1}, {true, 11, "b", 2}, {false, 10, "", 0}, {true, 12, "c", 1},
      {true, 13, "a", 0}}},
    {"against the computer every pad is player 1's", 1,
     {{true, 10, "a", 1}, {true, 11, "b", 0}, {false, 10, "", 0}, {true, 11, "b", 1}}},
    {"unplugging a pad without a seat changes nothing", 2,
     {{true, 10, "a", 1}, {false, 99, "", 0}, {true, 11, "b", 2}}},
};
// clang-format on

TEST(PadSeatsTest, PadsKeepTheirPlayersThroughUnplugging)
{
    for (const Story& story : Stories) {
        // Together with the trace of the pad id below, this names both the story and the pad in
        // any failure message.
        SCOPED_TRACE(story.what);
        // A fresh PadSeats for each story, so that no seat carries over from one story to the
        // next.
        brawl::PadSeats seats;
        for (const Step& step : story.steps) {
            SCOPED_TRACE(step.id);
            if (step.connect) {
                // For example, in the never-used-seat story pad 10 leaves seat 1, yet the new pad
                // 11 gets 2, and the returning "a" then gets 1 again.
                EXPECT_EQ(seats.Connect(step.id, step.identity, story.players), step.expected);
                EXPECT_EQ(seats.PlayerOf(step.id), step.expected);
            } else {
                seats.Disconnect(step.id);
                EXPECT_EQ(seats.PlayerOf(step.id), 0);
            }
        }
    }
}

}  // namespace
