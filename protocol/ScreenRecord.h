#pragma once

#include "protocol/Message.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace brawl {

// What the host's battle window shows, kept from the messages that told the guest about it, so
// that a guest who joins late or comes back after a drop can be brought to the same screen, and
// so that the host can check the guest's choices against what the guest was allowed to do.
// Before the first message every control is as the battle window opens: START and the choosers
// enabled, STOP disabled, no box open, no fighter chosen.
class ScreenRecord {
public:
    // Takes note of one host message (a view call, BoxClosed, Chosen or Turn); others are ignored.
    void Note(const Message& message);
    // The messages that bring a battle window as it opens to the screen recorded, the open box
    // last: each control's latest state, then the history line by line.
    std::vector<Message> Replay() const;

    bool StartEnabled() const;
    bool StopEnabled() const;
    bool ChoosersEnabled() const;
    bool BoxOpen() const;
    // The fighter row chooser `player` (1 or 2) shows, -1 for none.
    std::int16_t ChosenRow(std::int16_t player) const;
    // The player the fight waits for, 0 before the host has said.
    std::int16_t Turn() const;

private:
    bool Flag(MessageKind kind, bool before) const;

    // The latest message of each control, by kind and the player it is for (0 for both).
    std::map<std::pair<MessageKind, std::int64_t>, Message> latest_;
    std::vector<std::string> history_;
    bool boxOpen_ = false;
    std::string boxText_;
};

}  // namespace brawl
