#include "ui/pads/StickLatch.h"

#include <cstdlib>

namespace brawl {
namespace {

// Beyond about two thirds of its way out the stick pushes; within a third it is back.
constexpr int PushedAt = 22000;
constexpr int BackAt = 11000;

}  // namespace

int StickLatch::Move(int value)
{
    if (std::abs(value) < BackAt) {
        held_ = 0;
        return 0;
    }
    if (std::abs(value) < PushedAt)
        return 0;
    const int direction = value < 0 ? -1 : 1;
    if (direction == held_)
        return 0;
    held_ = direction;
    return direction;
}

}  // namespace brawl
