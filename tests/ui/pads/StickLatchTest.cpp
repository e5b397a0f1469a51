/*
 * Checks that a StickLatch turns a stream of stick-axis readings into single pushes, with a
 * separate latch for each sweep. In the sweeps, a push fires once on a far move and not again
 * while the stick stays out. In the left sweep, coming back to -10000 lets the next far move push
 * again, while in the trembling sweep falling to 12000 does not. The right-to-left sweep shows
 * that a far move the other way pushes at once.
 */
#include "ui/pads/StickLatch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Sweep {
    const char* what;
    std::vector<int> values;
    // One entry per value: +1 pushes right, -1 pushes left, 0 is no push.
    std::vector<int> pushes;  // what Move returns for each value
};

// clang-format off
const std::vector<Sweep> Sweeps{
    {"a push right, held, released", {0, 12000, 30000, 32767, 25000, 5000}, {0, 0, 1, 0, 0, 0}},
    {"a push left, back and again", {-32768, -20000, -10000, -30000}, {-1, 0, 0, -1}},
    {"trembling near the threshold pushes once", {23000, 21000, 23000, 12000, 23000},
     {1, 0, 0, 0, 0}},
    {"straight from right to left", {32767, -32768}, {1, -1}},
    {"never far enough", {21999, -21999, 0}, {0, 0, 0}},
};
// clang-format on

TEST(StickLatchTest, AxisMovesBecomeOnePushEach)
{
    for (const Sweep& sweep : Sweeps) {
        SCOPED_TRACE(sweep.what);
        // A new latch for each sweep, so no held state carries over from the sweep before.
        brawl::StickLatch latch;
        std::vector<int> pushes;
        for (const int value : sweep.values)
            pushes.push_back(latch.Move(value));
        EXPECT_EQ(pushes, sweep.pushes);
    }
}

}  // namespace
