/*
 * Holds one rule per message kind, built from small FieldRule helpers, and finds a kind's rule by
 * its wire number with a linear search.
 */
#include "protocol/Message.h"

#include "data/FighterTable.h"
#include "protocol/Reason.h"

#include <algorithm>

namespace brawl {
namespace {

// Rows are counted from 0.
constexpr std::int64_t LastRow = FighterTable::RowCount - 1;
// This allows `seen` to take the whole unsigned 32-bit range.
constexpr std::int64_t SeenMax = 0xFFFFFFFF;

constexpr FieldRule Number(FieldType type, std::int64_t lowest, std::int64_t highest)
{
    return {type, lowest, highest};
}
// For a text, `highest` is its byte limit and `lowest` is 0.
constexpr FieldRule Text(std::size_t bytes)
{
    return {FieldType::Text, 0, static_cast<std::int64_t>(bytes)};
}
constexpr FieldRule Flag = Number(FieldType::Uint8, 0, 1);
constexpr FieldRule Player = Number(FieldType::Uint8, 1, 2);
constexpr FieldRule Picture = Number(FieldType::Uint8, 1, 10);
constexpr FieldRule Seen = Number(FieldType::Uint32, 0, SeenMax);
// For a token, `highest` is its byte count.
constexpr FieldRule Token{FieldType::Token, 0, TokenBytes};
constexpr FieldRule Key(std::size_t bytes)
{
    // Equal bounds require an exact byte count; KeyOffer's is the salt plus one value, 16 + 256 =
    // 272 bytes.
    return {FieldType::Key, static_cast<std::int64_t>(bytes), static_cast<std::int64_t>(bytes)};
}

// clang-format off
constexpr MessageRule Rules[] = {
    {MessageKind::Hello, "Hello", Sender::Either, 2,
     {Number(FieldType::Uint16, 1, 0xFFFF), Text(MaxVersionText)}},
    {MessageKind::Closing, "Closing", Sender::Either, 2,
     {Number(FieldType::Uint8, 1, LastReason), Text(MaxDetailText)}},
    {MessageKind::Alive, "Alive", Sender::Either, 0, {}},
    {MessageKind::KeyOffer, "KeyOffer", Sender::Handshake, 1, {Key(KeySaltBytes + KeyValueBytes)}},
    {MessageKind::KeyAnswer, "KeyAnswer", Sender::Handshake, 1, {Key(KeyValueBytes)}},
    {MessageKind::Ready, "Ready", Sender::Handshake, 0, {}},
    {MessageKind::Join, "Join", Sender::Guest, 0, {}},
    {MessageKind::Rejoin, "Rejoin", Sender::Guest, 1, {Token}},
    {MessageKind::Choose, "Choose", Sender::Guest, 2, {Seen, Number(FieldType::Int16, 0, LastRow)}},
    {MessageKind::Start, "Start", Sender::Guest, 1, {Seen}},
    {MessageKind::Stop, "Stop", Sender::Guest, 1, {Seen}},
    {MessageKind::Move, "Move", Sender::Guest, 2, {Seen, Number(FieldType::Uint8, 1, 4)}},
    {MessageKind::Welcome, "Welcome", Sender::Host, 1, {Token}},
    {MessageKind::ShowMessage, "ShowMessage", Sender::Host, 1, {Text(MaxViewText)}},
    {MessageKind::SetClockRunning, "SetClockRunning", Sender::Host, 1, {Flag}},
    {MessageKind::SetChoosersEnabled, "SetChoosersEnabled", Sender::Host, 1, {Flag}},
    {MessageKind::SetStartEnabled, "SetStartEnabled", Sender::Host, 1, {Flag}},
    {MessageKind::SetStopEnabled, "SetStopEnabled", Sender::Host, 1, {Flag}},
    {MessageKind::ClearHistory, "ClearHistory", Sender::Host, 0, {}},
    {MessageKind::AddHistory, "AddHistory", Sender::Host, 1, {Text(MaxViewText)}},
    {MessageKind::SetMoveCaption, "SetMoveCaption", Sender::Host, 1, {Text(MaxViewText)}},
    {MessageKind::SetPointsPictures, "SetPointsPictures", Sender::Host, 4,
     {Player, Picture, Picture, Picture}},
    {MessageKind::SetClockPictures, "SetClockPictures", Sender::Host, 3,
     {Picture, Picture, Picture}},
    {MessageKind::SetTurnLight, "SetTurnLight", Sender::Host, 2,
     {Player, Number(FieldType::Uint32, 0, 0xFFFFFF)}},
    {MessageKind::BoxClosed, "BoxClosed", Sender::Host, 0, {}},
    {MessageKind::Chosen, "Chosen", Sender::Host, 2, {Player, Number(FieldType::Int16, -1, LastRow)}},
    {MessageKind::Turn, "Turn", Sender::Host, 1, {Player}},
};
// clang-format on

}  // namespace

// A wire number without an entry, such as 7, gives nullptr.
const MessageRule* RuleOf(std::uint8_t kind)
{
    const auto* found = std::find_if(std::begin(Rules), std::end(Rules), [kind](const auto& rule) {
        return static_cast<std::uint8_t>(rule.kind) == kind;
    });
    return found == std::end(Rules) ? nullptr : found;
}

const MessageRule& RuleOf(MessageKind kind)
{
    // Each named MessageKind has an entry in Rules, so this finds one for every enumerator.
    return *RuleOf(static_cast<std::uint8_t>(kind));
}

}  // namespace brawl
