#pragma once

#include <array>
#include <optional>
#include <string>

namespace brawl {

// Which player each connected pad plays for. The first pad connected is player 1's and the
// second player 2's; a pad that is unplugged keeps its seat, so that it gets its old player
// again when it comes back. A pad is known by its identity (its model and, where it reports
// one, its serial number), since the id a pad gets on connecting changes every time.
class PadSeats {
public:
    // Seats the pad `id`, just connected, among the first `players` seats (2, or 1 while
    // player 2 is the computer) and returns its player (1 or 2), or 0 when every seat it may
    // take holds a connected pad. A seat left by a pad of the same identity comes first, then
    // a seat no pad has held, then a seat whose pad is unplugged.
    int Connect(int id, const std::string& identity, int players);
    // Frees the seat of the pad `id`, which was unplugged; its identity stays on the seat. An
    // unseated id is ignored.
    void Disconnect(int id);
    // The player the connected pad `id` plays for, or 0 when it has no seat.
    int PlayerOf(int id) const;

private:
    struct Seat {
        std::optional<std::string> identity;  // of the last pad seated here; none: never held
        std::optional<int> pad;               // the connected pad seated here
    };
    std::array<Seat, 2> seats_;
};

}  // namespace brawl
