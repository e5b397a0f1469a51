/*
 * Tests a host session that relays a Bout to a guest session over recorded links, and a guest
 * session alone that is fed hand-built host frames. In TwoScreens the Bout draws through relay,
 * which is built on hostView and the session; the first test expects guestView to receive exactly
 * the calls hostView got. HostWindow turns the guest's accepted choices into Bout calls. Pump
 * carries bytes between the two LinkRecorders until both are quiet. GuestAlone feeds frames built
 * by Frames to one GuestSession, and its ModalView lets a test act while a message box is open.
 */
#include "LinkRecorder.h"

#include "battle/Bout.h"
#include "protocol/GuestSession.h"
#include "protocol/HostSession.h"
#include "protocol/RelayView.h"
#include "protocol/Wire.h"
#include "tests/support/battle/RecordingBoutView.h"
#include "tests/support/battle/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brawl {
namespace {

using Lines = std::vector<std::string>;
using Millis = KeepAlive::Millis;

// The token the host session hands out; the rejoin test expects the guest's Token() to equal it.
const std::string Token = "0123456789abcdef";
constexpr LinkId HostEnd = 1;   // the guest's link as the host knows it
constexpr LinkId GuestEnd = 9;  // the same link as the guest knows it

// The host's window as the session drives it: the guest's accepted choices go to the Bout as
// the window's own clicks and keys would, and chooser 2 shows the guest's fighter.
class HostWindow final : public HostEvents {
public:
    HostWindow(Bout& bout, RecordingBoutView& view)
        : bout_(bout),
          view_(view)
    {}
    Lines news;

    // Player 2's shown name comes from Bout::Fighters(1, row); the tests expect row 4 to give
    // "Brock" and row 5 to give "Misty".
    void GuestChose(std::int16_t row) override { view_.names[2] = bout_.Fighters(1, row); }
    // The guest's key code, Start and Stop reach the Bout as if pressed on the host, so the fight
    // runs only on the host.
    void GuestPressed(std::int16_t keyCode) override { bout_.KeyDown(keyCode); }
    void GuestStarted() override { bout_.Start(); }
    void GuestStopped() override { bout_.Stop(); }
    // Only link events are kept as news, so a test can check that nothing was refused.
    void GuestJoined() override { news.push_back("joined"); }
    void GuestDropped() override { news.push_back("dropped"); }
    void GuestBack() override { news.push_back("back"); }
    void GuestGone(const Fault& why) override { news.push_back("gone " + Said(why)); }
    void Refused(const Fault& why) override { news.push_back("refused " + Said(why)); }

private:
    Bout& bout_;
    RecordingBoutView& view_;
};

// A host's fight relayed over a recorded link to a guest's window.
class TwoScreens : public testing::Test {
protected:
    // Members are built in declaration order: relay needs hostView and session, bout needs relay
    // and random, and hostWindow needs bout. Reordering them would hand out references to members
    // not yet built.
    RecordingBoutView hostView;
    // Each hit draws from this script; the first test pushes a roll of 70 before the knock-out.
    ScriptedRandom random{ScriptedRandom::Plain(50)};
    LinkRecorder hostLinks;
    HostSession session{hostLinks, hostWindow, "0.7.0.2", Token};
    RelayView relay{hostView, session};
    Bout bout{relay, random};
    HostWindow hostWindow{bout, hostView};

    RecordingBoutView guestView;
    GuestScreenRecorder guestScreen{guestView};
    LinkRecorder guestLinks;
    // Held by pointer so that Connect can build a new GuestSession for each link, as the rejoin
    // test needs.
    std::unique_ptr<GuestSession> guest;
    // Stays at zero in TwoScreens, so no keep-alive deadline passes during these tests.
    Millis now{0};

    void SetUp() override
    {
        hostView.names[1] = "Ash";
        session.Watch(&bout);
        bout.Load();
        // This choice is why a newly welcomed guest sees "chooser 1: 3".
        session.HostChose(3);
    }

    // A guest on a new link: Join, or Rejoin with `token`.
    void Connect(LinkId hostEnd, const std::string& token = {})
    {
        // The host opens its end first. The guest is then built with `token`, which is empty for a
        // first Join, and Pump runs the handshake until both sides are quiet.
        session.Open(hostEnd, now);
        guest = std::make_unique<GuestSession>(guestScreen, guestLinks, GuestEnd, "0.7.0.2", token,
                                               now);
        Pump(hostEnd);
    }
    // Carries what each side sent to the other until neither has anything more to say.
    void Pump(LinkId hostEnd = HostEnd)
    {
        // Each round takes everything queued on both sides before delivering it, so replies
        // produced while receiving are caught in the next round. The loop ends only when a round
        // finds both directions empty.
        for (;;) {
            const auto toHost = guestLinks.TakeBytes(GuestEnd);
            const auto toGuest = hostLinks.TakeBytes(hostEnd);
            if (toHost.empty() && toGuest.empty()) {
                return;
            }
            session.Receive(hostEnd, toHost, now);
            guest->Receive(toGuest, now);
        }
    }
};

TEST_F(TwoScreens, TheGuestsWindowGetsExactlyTheCallsOfTheHostsFight)
{
    Connect(HostEnd);
    EXPECT_EQ(hostWindow.news, Lines{"joined"});
    EXPECT_EQ(guestScreen.Take(), (Lines{"welcomed", "chooser 1: 3"}));
    EXPECT_EQ(guestView.Take(), (Lines{"time: 5 10 10", "clear history"}));
    // Discards the host's calls made during the join; the guest's join calls were already checked
    // above, so the final comparison covers only the fight.
    hostView.Take();

    ASSERT_TRUE(guest->Choose(4));
    Pump();
    EXPECT_EQ(hostView.names[2], "Brock");
    EXPECT_EQ(guestScreen.Take(), Lines{"chooser 2: 4"});
    ASSERT_TRUE(guest->Start());
    Pump();
    // Three rounds of host key 49, 50 and 51 for player 1, each followed by the guest's key 1, 2
    // and 3 once the host's turn has reached it.
    for (int round = 0; round < 3; ++round) {
        bout.KeyDown(static_cast<std::int16_t>(49 + round));  // player 1 on the host's keyboard
        bout.Tick();
        Pump();
        ASSERT_TRUE(guest->Press(1 + round));
        Pump();
    }
    // Low points for player 2 so that the next hit is the knock-out.
    bout.Points02 = 20;
    random.rolls.push_back(ScriptedRandom::Plain(70));
    bout.KeyDown(49);  // a knock-out: its box on both screens, then the time-out's
    Pump();
    bout.Tick();
    Pump();
    ASSERT_TRUE(guest->Choose(5));
    Pump();

    const Lines hostCalls = hostView.Take();
    // The heart of the relay: every call the host's view got, in order, must also have reached the
    // guest's view.
    EXPECT_EQ(guestView.Take(), hostCalls);
    EXPECT_EQ(std::count(hostCalls.begin(), hostCalls.end(), "message: Game Over."), 1);
    EXPECT_EQ(std::count(hostCalls.begin(), hostCalls.end(), "message: GAME OVER!  Ash WINS!!!"),
              1);
    EXPECT_EQ(random.draws, 5);  // the hits were drawn on the host alone
    EXPECT_EQ(hostView.names[2], "Misty");
}

TEST_F(TwoScreens, TheGuestSendsOnlyWhatTheHostsFightAllows)
{
    Connect(HostEnd);
    // The guest refuses these locally and returns false without sending; the news check at the end
    // shows the host turned nothing away.
    EXPECT_FALSE(guest->Press(1));  // player 1 is on turn
    EXPECT_FALSE(guest->Stop());
    ASSERT_TRUE(guest->Start());
    EXPECT_FALSE(guest->Start());  // a second click before the host's answer
    Pump();
    EXPECT_FALSE(guest->Start());
    EXPECT_FALSE(guest->Choose(2));
    bout.KeyDown(49);
    Pump();
    ASSERT_TRUE(guest->Press(2));
    EXPECT_FALSE(guest->Press(2));  // a held key makes one move
    Pump();
    EXPECT_FALSE(guest->Press(2));
    bout.KeyDown(50);
    Pump();
    EXPECT_TRUE(guest->Press(2));
    Pump();
    EXPECT_TRUE(guest->Stop());
    Pump();
    EXPECT_EQ(hostWindow.news, Lines{"joined"});  // nothing the guest sent was turned away
    EXPECT_EQ(bout.TimeLeft, 1);
}

// A BoutView whose modal box lets a test act while it is open, as a nested event loop would.
class ModalView final : public BoutView {
public:
    RecordingBoutView record;
    std::function<void()> whileOpen;

    // Records the box and runs whileOpen at most once, since exchange clears it before the call; a
    // box opened from inside the callback therefore does not rerun it. "dismissed" is recorded
    // only after the callback returns.
    void ShowMessage(const std::string& text) override
    {
        record.ShowMessage(text);
        if (whileOpen) {
            std::exchange(whileOpen, {})();
        }
        record.calls.push_back("dismissed");
    }
    void SetClockRunning(bool on) override { record.SetClockRunning(on); }
    void SetChoosersEnabled(bool on) override { record.SetChoosersEnabled(on); }
    void SetStartEnabled(bool on) override { record.SetStartEnabled(on); }
    void SetStopEnabled(bool on) override { record.SetStopEnabled(on); }
    void ClearHistory() override { record.ClearHistory(); }
    void AddHistory(const std::string& text) override { record.AddHistory(text); }
    void SetMoveCaption(const std::string& text) override { record.SetMoveCaption(text); }
    void SetPointsPictures(std::int16_t player, std::int16_t hundreds, std::int16_t tens,
                           std::int16_t ones) override
    {
        record.SetPointsPictures(player, hundreds, tens, ones);
    }
    void SetClockPictures(std::int16_t minutes, std::int16_t tensOfSeconds,
                          std::int16_t seconds) override
    {
        record.SetClockPictures(minutes, tensOfSeconds, seconds);
    }
    void SetTurnLight(std::int16_t player, std::uint32_t colour) override
    {
        record.SetTurnLight(player, colour);
    }
    std::string ChosenName(std::int16_t player) override { return record.ChosenName(player); }
};

// Concatenates the encoded frames into one buffer, so a single Receive sees several messages at
// once. An empty list gives no bytes.
std::vector<std::uint8_t> Frames(const std::vector<Message>& messages)
{
    std::vector<std::uint8_t> bytes;
    for (const Message& message : messages) {
        const auto frame = EncodeFrame(message);
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    return bytes;
}

// A guest on its own, fed by hand-made host messages.
class GuestAlone : public testing::Test {
protected:
    ModalView view;
    GuestScreenRecorder screen{view};
    LinkRecorder links;
    Millis now{0};
    // An empty token makes this guest Join rather than Rejoin.
    GuestSession guest{screen, links, GuestEnd, "0.7.0.2", {}, now};

    void Hear(const std::vector<Message>& messages) { guest.Receive(Frames(messages), now); }
    // Completes the handshake, then clears the guest's sent lines and screen events so each test
    // starts from nothing.
    void Welcome()
    {
        Hear({{MessageKind::Hello, {ProtocolVersion}, "0.7.0.2"},
              {MessageKind::Welcome, {}, Token},
              {MessageKind::Turn, {2}, {}}});
        links.Take(GuestEnd);
        screen.Take();
    }
};

TEST_F(GuestAlone, ABoxHoldsBackWhatArrivesUntilItClosesAndTheHostsDismissalClosesIt)
{
    Welcome();
    // Starts true so the check below fails if the callback never runs.
    bool movedWhileOpen = true;
    view.whileOpen = [&] {
        // Arrives while the box is open: the caption is held back, and the host's dismissal closes
        // the box.
        Hear({{MessageKind::SetMoveCaption, {}, "later"}, {MessageKind::BoxClosed, {}, {}}});
        EXPECT_EQ(screen.Take(), Lines{"close message"});
        EXPECT_EQ(view.record.calls, Lines{"message: GAME OVER!  Ash WINS!!!"});
        movedWhileOpen = guest.Press(1);
    };
    Hear({{MessageKind::ShowMessage, {}, "GAME OVER!  Ash WINS!!!"},
          {MessageKind::AddHistory, {}, "after"}});
    EXPECT_FALSE(movedWhileOpen);
    // Held-back messages are played after the box in arrival order: the history line came in the
    // first batch, and the caption came later during the box.
    EXPECT_EQ(view.record.Take(), (Lines{"message: GAME OVER!  Ash WINS!!!", "dismissed",
                                         "history: after", "caption: later"}));
    EXPECT_TRUE(guest.Press(1));
    // Welcome, Turn, the box, the history line, the caption and BoxClosed.
    EXPECT_EQ(links.Take(GuestEnd), Lines{"Move 6 1"});
}

TEST_F(GuestAlone, WhileTheHostsBoxIsOpenTheGuestWaitsEvenAfterDismissingItsOwn)
{
    Welcome();
    // The guest's own box is dismissed at once because whileOpen is empty, yet moves stay refused
    // until the host's BoxClosed.
    Hear({{MessageKind::ShowMessage, {}, "Game Over."}});
    EXPECT_FALSE(guest.Press(1));
    Hear({{MessageKind::BoxClosed, {}, {}}});
    EXPECT_TRUE(guest.Press(1));
}

TEST_F(GuestAlone, ABoxTheHostClosedBeforeItArrivedStillOpensForTheGuestToRead)
{
    Welcome();
    Hear({{MessageKind::ShowMessage, {}, "Game Over."},
          {MessageKind::BoxClosed, {}, {}},
          {MessageKind::SetStartEnabled, {1}, {}}});
    // The box still opens and is dismissed even though BoxClosed came in the same batch, and no
    // "close message" event is raised.
    EXPECT_EQ(view.record.Take(), (Lines{"message: Game Over.", "dismissed", "start on"}));
    EXPECT_EQ(screen.Take(), Lines{});
    EXPECT_TRUE(guest.Start());
}

TEST_F(GuestAlone, AHostThatBreaksTheProtocolIsLeftWithAReason)
{
    const struct {
        std::vector<Message> hears;
        std::string ending;
    } cases[] = {
        {{{MessageKind::Hello, {2}, "0.9"}},
         "VersionMismatch: host: protocol 2, program 0.9; guest: protocol 1, program 0.7.0.2"},
        {{{MessageKind::Hello, {1}, "x"}, {MessageKind::AddHistory, {}, "early"}},
         "OutOfPlace: AddHistory out of place"},
        {{{MessageKind::Hello, {1}, "x"},
          {MessageKind::Welcome, {}, Token},
          {MessageKind::Welcome, {}, Token}},
         "OutOfPlace: Welcome out of place"},
        {{{MessageKind::Hello, {1}, "x"}, {MessageKind::Move, {0, 1}, {}}},
         "NotYours: Move is the guest's to send"},
        {{{MessageKind::Hello, {1}, "x"}, {MessageKind::Ready, {}, {}}},
         "OutOfPlace: Ready after the link opened"},
    };
    // Each case gets its own links, screen and session so an earlier case's ending cannot carry
    // over; only the view is shared.
    for (const auto& c : cases) {
        LinkRecorder caseLinks;
        GuestScreenRecorder caseScreen{view};
        GuestSession alone{caseScreen, caseLinks, GuestEnd, "0.7.0.2", {}, now};
        alone.Receive(Frames(c.hears), now);
        EXPECT_EQ(alone.Now(), GuestSession::State::Ended);
        EXPECT_TRUE(caseLinks.closed.contains(GuestEnd));
        EXPECT_EQ(caseScreen.events.back(), "ended " + c.ending);
    }
}

TEST_F(GuestAlone, TheHostsClosingEndsTheGameWithItsReasonAndUnreadableBytesEndItToo)
{
    Welcome();
    // The reason travels as the number of the Reason value.
    Hear({{MessageKind::Closing, {static_cast<std::int64_t>(Reason::Left)}, "the host left"}});
    EXPECT_EQ(screen.Take(), Lines{"ended Left: the host left"});
    EXPECT_EQ(links.Take(GuestEnd), Lines{});  // nothing said back to a closed link

    LinkRecorder otherLinks;
    GuestSession other{screen, otherLinks, GuestEnd, "0.7.0.2", {}, now};
    // Bytes that form no known message end a second session with UnknownMessage, as the expected
    // line shows.
    other.Receive(std::vector<std::uint8_t>{0, 1, 250}, now);
    EXPECT_EQ(screen.Take(), Lines{"ended UnknownMessage: message kind 250"});
}

TEST_F(GuestAlone, KeepAlivesGoOutEverySecondAndASilentHostIsNoticedWithinFiveSeconds)
{
    Welcome();
    Lines sent;
    // Steps the clock by TickEvery from zero until the guest ends, stamping each sent line with
    // its time.
    for (now = Millis{0}; guest.Now() != GuestSession::State::Ended; now += KeepAlive::TickEvery) {
        guest.Tick(now);
        for (const std::string& line : links.Take(GuestEnd)) {
            sent.push_back(std::to_string(now.count()) + " " + line);
        }
    }
    EXPECT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent.front(), "1000 Alive");
    EXPECT_EQ(sent.back().substr(0, 12), "4000 Closing");
    // Together with the Silent line below, this bounds detection to within five seconds of the
    // last thing heard.
    EXPECT_LE(now, Millis{5000});
    EXPECT_EQ(screen.Take(), Lines{"ended Silent: nothing heard for 4000 ms"});
}

TEST_F(TwoScreens, ADroppedGuestRejoinsWithItsTokenAndTheFightGoesOnWhereItWas)
{
    Connect(HostEnd);
    ASSERT_TRUE(guest->Choose(4));
    ASSERT_TRUE(guest->Start());
    Pump();
    bout.KeyDown(51);
    Pump();
    const std::string token = guest->Token();
    EXPECT_EQ(token, Token);

    // Each side is told of the lost link on its own: the guest ends with LinkLost and the host
    // reports "dropped".
    guest->Closed(now);
    session.Closed(HostEnd, now);
    EXPECT_EQ(hostWindow.news, (Lines{"joined", "dropped"}));
    EXPECT_EQ(guestScreen.events.back(), "ended LinkLost: the connection closed");

    guestView.calls.clear();
    guestScreen.Take();
    // Drops bytes still queued for the closed link 1, so only the new link's traffic is carried.
    hostLinks.TakeBytes(HostEnd);
    // A new link id with the saved token; the replay must bring back the points and history from
    // before the drop.
    Connect(2, token);
    EXPECT_EQ(hostWindow.news, (Lines{"joined", "dropped", "back"}));
    const Lines replay = guestView.Take();
    EXPECT_NE(std::find(replay.begin(), replay.end(), "points 2: 4 4 10"), replay.end());
    EXPECT_EQ(replay.back(), "history: Ash used Pikachu on Brock for 160 HP Damage!");
    ASSERT_TRUE(guest->Press(1));
    Pump(2);
    EXPECT_EQ(hostView.calls.back(), "light 1: #FF0000");
    EXPECT_EQ(bout.Points01, 550);
}

}  // namespace
}  // namespace brawl
