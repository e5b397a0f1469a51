// Fuzz target over the network protocol's frame reader and the host's session, with the input
// as the bytes a guest sends. It checks what must hold whatever arrives, and aborts when it
// does not:
//   - the reader gives the same messages and the same fault whether the bytes arrive whole or
//     in pieces (the first input byte sets the piece size, 1 to 256);
//   - every message it reads is one the encoder accepts and encodes back to the very bytes it
//     came from, so nothing out of range or malformed gets through;
//   - a fault always says why;
//   - the host's session, given the same bytes from a guest's link, never throws, answers
//     only with frames the guest can read, applies a guest move only on player 2's turn, and
//     once it has turned the guest away takes nothing more from it.
// The bytes after the first are the stream.

#include "battle/Bout.h"
#include "battle/BoutView.h"
#include "battle/RandomSource.h"
#include "protocol/FrameReader.h"
#include "protocol/HostEvents.h"
#include "protocol/HostSession.h"
#include "protocol/Links.h"
#include "protocol/RelayView.h"
#include "protocol/Wire.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brawl {
namespace {

void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

struct Reading {
    std::vector<Message> messages;
    std::optional<Fault> fault;
};

Reading Read(std::span<const std::uint8_t> stream, std::size_t piece)
{
    FrameReader reader;
    Reading reading;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        reading.fault =
            reader.Feed(stream.subspan(at, std::min(piece, stream.size() - at)), reading.messages);
    }
    return reading;
}

void CheckReader(std::span<const std::uint8_t> stream, std::size_t piece)
{
    const Reading whole = Read(stream, stream.size() + 1);
    const Reading pieces = Read(stream, piece);
    Require(whole.messages == pieces.messages, "pieces read other messages than the whole");
    Require(whole.fault.has_value() == pieces.fault.has_value() &&
                (!whole.fault || whole.fault->reason == pieces.fault->reason),
            "pieces read another fault than the whole");
    Require(!whole.fault || !whole.fault->detail.empty(), "a fault without a reason");
    std::vector<std::uint8_t> encoded;
    for (const Message& message : whole.messages) {
        const auto frame = EncodeFrame(message);  // throws, and so aborts, on a field out of rule
        encoded.insert(encoded.end(), frame.begin(), frame.end());
    }
    Require(encoded.size() <= stream.size() &&
                std::equal(encoded.begin(), encoded.end(), stream.begin()),
            "a message does not encode back to its bytes");
}

// The host's window: nothing to show, chooser texts as the guest chose them.
class QuietView final : public BoutView {
public:
    std::string names[3];
    void ShowMessage(const std::string&) override {}
    void SetClockRunning(bool) override {}
    void SetChoosersEnabled(bool) override {}
    void SetStartEnabled(bool) override {}
    void SetStopEnabled(bool) override {}
    void ClearHistory() override {}
    void AddHistory(const std::string&) override {}
    void SetMoveCaption(const std::string&) override {}
    void SetPointsPictures(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
    void SetClockPictures(std::int16_t, std::int16_t, std::int16_t) override {}
    void SetTurnLight(std::int16_t, std::uint32_t) override {}
    std::string ChosenName(std::int16_t player) override { return names[player]; }
};

class MiddleRoll final : public RandomSource {
public:
    float NextRandom() override { return 0.5f; }
    void SeedRandomFromClock() override {}
};

// The guest's side of the link: every frame the host sends must read back without a fault.
class CheckedLinks final : public Links {
public:
    bool closed = false;
    void Send(LinkId, const std::vector<std::uint8_t>& frame) override
    {
        Require(!closed, "sent on a closed link");
        std::vector<Message> messages;
        Require(!reader_.Feed(frame, messages) && messages.size() == 1,
                "the host sent a frame the guest cannot read");
    }
    void Close(LinkId) override { closed = true; }

private:
    FrameReader reader_;
};

// The host's window applying what the session lets through, as the battle window would.
class Window final : public HostEvents {
public:
    Window(Bout& bout, QuietView& view)
        : bout_(bout),
          view_(view)
    {}
    bool gone = false;
    void GuestChose(std::int16_t row) override { view_.names[2] = bout_.Fighters(1, row); }
    void GuestPressed(std::int16_t keyCode) override
    {
        Require(!gone && bout_.Turn == 2 && keyCode >= 97 && keyCode <= 100,
                "a guest move let through off its turn");
        bout_.KeyDown(keyCode);
    }
    void GuestStarted() override
    {
        Require(!gone, "a START let through from a guest turned away");
        bout_.Start();
    }
    void GuestStopped() override
    {
        Require(!gone, "a STOP let through from a guest turned away");
        bout_.Stop();
    }
    void GuestJoined() override {}
    void GuestDropped() override {}
    void GuestBack() override {}
    void GuestGone(const Fault& why) override
    {
        Require(!why.detail.empty(), "a guest turned away without a reason");
        gone = true;
    }
    void Refused(const Fault& why) override
    {
        Require(!why.detail.empty(), "a connection refused without a reason");
        gone = true;
    }

private:
    Bout& bout_;
    QuietView& view_;
};

// A loaded host fight whose session reads the guest's link.
struct Host {
    Host(QuietView& view, MiddleRoll& random, CheckedLinks& links)
        : session(links, window, "fuzz", std::string(TokenBytes, 'k')),
          relay(view, session),
          bout(relay, random),
          window(bout, view)
    {
        session.Watch(&bout);
    }
    HostSession session;
    RelayView relay;
    Bout bout;
    Window window;
};

void CheckSession(std::span<const std::uint8_t> stream, std::size_t piece)
{
    QuietView view;
    view.names[1] = "Ash";
    MiddleRoll random;
    CheckedLinks links;
    Host host(view, random, links);
    host.bout.Load();
    host.session.Open(1, HostSession::Millis{0});
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        const HostSession::Millis now{static_cast<HostSession::Millis::rep>(at)};
        host.session.Receive(1, stream.subspan(at, std::min(piece, stream.size() - at)), now);
        // The host's own player moves whenever it is player 1's turn, so the guest gets turns.
        if (host.bout.Turn == 1) {
            host.bout.KeyDown(49);
        }
        host.session.Tick(now);
    }
}

}  // namespace
}  // namespace brawl

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::size_t piece = std::size_t{data[0]} + 1;
    const std::span<const std::uint8_t> stream(data + 1, size - 1);
    brawl::CheckReader(stream, piece);
    brawl::CheckSession(stream, piece);
    return 0;
}
