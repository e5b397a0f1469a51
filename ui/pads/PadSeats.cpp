/*
 * Seats pads on two seats that remember the identity of their last pad, trying each seat against
 * an ordered list of preferences; Disconnect clears only the pad, so the identity can win that
 * seat back.
 */
#include "ui/pads/PadSeats.h"

#include <algorithm>
#include <cstddef>
#include <functional>

namespace brawl {

int PadSeats::Connect(int id, const std::string& identity, int players)
{
    const std::size_t count =
        std::min<std::size_t>(static_cast<std::size_t>(players), seats_.size());
    const std::array<std::function<bool(const Seat&)>, 3> preferences{
        [&](const Seat& seat) { return !seat.pad && seat.identity == identity; },
        [](const Seat& seat) { return !seat.identity; },
        [](const Seat& seat) { return !seat.pad; },
    };
    // Each preference is tried on every allowed seat before the next one, so a returning pad whose
    // identity is on seat 2 takes seat 2 even while seat 1 has never been held.
    for (const auto& wanted : preferences) {
        for (std::size_t i = 0; i < count; ++i) {
            if (wanted(seats_[i])) {
                seats_[i] = {identity, id};
                return static_cast<int>(i) + 1;
            }
        }
    }
    return 0;
}

void PadSeats::Disconnect(int id)
{
    for (Seat& seat : seats_) {
        if (seat.pad == id)
            seat.pad.reset();
    }
}

int PadSeats::PlayerOf(int id) const
{
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        if (seats_[i].pad == id)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace brawl
