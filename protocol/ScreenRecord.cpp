/*
 * Keeps the latest message of each control in a map keyed by kind and player, along with the
 * history lines in order and the open box's text, all updated by Note. Replay turns them back into
 * messages. The getters read single values from the same map, falling back to a battle window's
 * opening state when a control has no message yet.
 */
#include "protocol/ScreenRecord.h"

namespace brawl {

void ScreenRecord::Note(const Message& message)
{
    switch (message.kind) {
    case MessageKind::ShowMessage:
        boxOpen_ = true;
        boxText_ = message.text;
        break;
    case MessageKind::BoxClosed:
        boxOpen_ = false;
        break;
    case MessageKind::ClearHistory:
        history_.clear();
        break;
    case MessageKind::AddHistory:
        history_.push_back(message.text);
        break;
    case MessageKind::SetPointsPictures:
    case MessageKind::SetTurnLight:
    case MessageKind::Chosen:
        // Keyed by numbers[0], the player, so the latest messages for player 1 and player 2 are
        // kept apart.
        latest_[{message.kind, message.numbers[0]}] = message;
        break;
    case MessageKind::SetClockRunning:
    case MessageKind::SetChoosersEnabled:
    case MessageKind::SetStartEnabled:
    case MessageKind::SetStopEnabled:
    case MessageKind::SetMoveCaption:
    case MessageKind::SetClockPictures:
    case MessageKind::Turn:
        latest_[{message.kind, 0}] = message;
        break;
    // Other kinds change nothing here and are never replayed.
    default:
        break;
    }
}

std::vector<Message> ScreenRecord::Replay() const
{
    std::vector<Message> replay;
    // In map order, by kind value then player, not in the order the messages were noted.
    for (const auto& [slot, message] : latest_) {
        replay.push_back(message);
    }
    // Sent even when there is no history, so a window that already shows lines starts from none.
    replay.push_back({MessageKind::ClearHistory, {}, {}});
    for (const std::string& line : history_) {
        replay.push_back({MessageKind::AddHistory, {}, line});
    }
    if (boxOpen_) {
        replay.push_back({MessageKind::ShowMessage, {}, boxText_});
    }
    return replay;
}

bool ScreenRecord::Flag(MessageKind kind, bool before) const
{
    const auto found = latest_.find({kind, 0});
    return found == latest_.end() ? before : found->second.numbers[0] != 0;
}

bool ScreenRecord::StartEnabled() const
{
    return Flag(MessageKind::SetStartEnabled, true);
}

bool ScreenRecord::StopEnabled() const
{
    return Flag(MessageKind::SetStopEnabled, false);
}

bool ScreenRecord::ChoosersEnabled() const
{
    return Flag(MessageKind::SetChoosersEnabled, true);
}

bool ScreenRecord::BoxOpen() const
{
    return boxOpen_;
}

std::int16_t ScreenRecord::ChosenRow(std::int16_t player) const
{
    // A Chosen message carries the player in numbers[0] and the row in numbers[1].
    const auto found = latest_.find({MessageKind::Chosen, player});
    return found == latest_.end() ? std::int16_t{-1}
                                  : static_cast<std::int16_t>(found->second.numbers[1]);
}

std::int16_t ScreenRecord::Turn() const
{
    const auto found = latest_.find({MessageKind::Turn, 0});
    return found == latest_.end() ? std::int16_t{0}
                                  : static_cast<std::int16_t>(found->second.numbers[0]);
}

}  // namespace brawl
