#pragma once

#include "protocol/FrameReader.h"
#include "protocol/GuestScreen.h"
#include "protocol/HostEvents.h"
#include "protocol/Links.h"
#include "protocol/Message.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace brawl {

// A message as one line: its kind's name, its numbers in order, then its text in quotes.
inline std::string Describe(const Message& message)
{
    const MessageRule& rule = RuleOf(message.kind);
    std::string line = rule.name;
    std::size_t number = 0;
    for (std::size_t field = 0; field < rule.fieldCount; ++field) {
        const FieldType type = rule.fields[field].type;
        if (type == FieldType::Text || type == FieldType::Token) {
            line += " '" + message.text + "'";
        } else {
            line += " " + std::to_string(message.numbers[number++]);
        }
    }
    return line;
}

// Links that keep every frame sent on each link, read back as messages, and which were closed.
class LinkRecorder final : public Links {
public:
    std::set<LinkId> closed;

    void Send(LinkId link, const std::vector<std::uint8_t>& frame) override
    {
        bytes_[link].insert(bytes_[link].end(), frame.begin(), frame.end());
        std::vector<Message> messages;
        const auto fault = readers_[link].Feed(frame, messages);
        for (const Message& message : messages) {
            sent_[link].push_back(message);
        }
        if (fault) {
            sent_[link].push_back({MessageKind::Closing, {0}, "unreadable: " + fault->detail});
        }
    }
    void Close(LinkId link) override { closed.insert(link); }

    // The messages sent on `link` since the last Take, as Describe lines.
    std::vector<std::string> Take(LinkId link)
    {
        std::vector<std::string> lines;
        for (const Message& message : std::exchange(sent_[link], {})) {
            lines.push_back(Describe(message));
        }
        return lines;
    }
    // The bytes sent on `link` since the last TakeBytes.
    std::vector<std::uint8_t> TakeBytes(LinkId link) { return std::exchange(bytes_[link], {}); }

private:
    std::map<LinkId, std::vector<std::uint8_t>> bytes_;
    std::map<LinkId, FrameReader> readers_;
    std::map<LinkId, std::vector<Message>> sent_;
};

// "OutOfTurn: move 1 while player 1 is on turn".
inline std::string Said(const Fault& why)
{
    static const char* const Names[] = {
        "?",          "Malformed",  "Oversized", "UnknownMessage",  "OutOfRange",
        "NotYours",   "OutOfPlace", "OutOfTurn", "VersionMismatch", "SeatTaken",
        "WrongToken", "GameOver",   "Silent",    "LinkLost",        "Left",
        "Replaced",
    };
    return std::string(Names[static_cast<int>(why.reason)]) + ": " + why.detail;
}

// The host's window as a session tells it things: each call one line.
class HostEventRecorder final : public HostEvents {
public:
    std::vector<std::string> events;

    std::vector<std::string> Take() { return std::exchange(events, {}); }

    void GuestChose(std::int16_t row) override { events.push_back("chose " + std::to_string(row)); }
    void GuestPressed(std::int16_t keyCode) override
    {
        events.push_back("pressed " + std::to_string(keyCode));
    }
    void GuestStarted() override { events.push_back("started"); }
    void GuestStopped() override { events.push_back("stopped"); }
    void GuestJoined() override { events.push_back("joined"); }
    void GuestDropped() override { events.push_back("dropped"); }
    void GuestBack() override { events.push_back("back"); }
    void GuestGone(const Fault& why) override { events.push_back("gone " + Said(why)); }
    void Refused(const Fault& why) override { events.push_back("refused " + Said(why)); }
};

// The guest's window beyond BoutView: each call one line.
class GuestScreenRecorder final : public GuestScreen {
public:
    // `view` is the window the host's fight is shown on once welcomed.
    explicit GuestScreenRecorder(BoutView& view)
        : view_(view)
    {}

    std::vector<std::string> events;

    std::vector<std::string> Take() { return std::exchange(events, {}); }

    BoutView& Welcomed() override
    {
        events.push_back("welcomed");
        return view_;
    }
    void ShowChosen(std::int16_t player, std::int16_t row) override
    {
        events.push_back("chooser " + std::to_string(player) + ": " + std::to_string(row));
    }
    void CloseMessage() override { events.push_back("close message"); }
    void Ended(const Fault& why) override { events.push_back("ended " + Said(why)); }

private:
    BoutView& view_;
};

}  // namespace brawl
