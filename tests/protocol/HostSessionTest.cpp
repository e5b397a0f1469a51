/*
 * Drives a HostSession with hand-made guest messages on numbered links and checks, as text lines,
 * what it sends each link and what events it reports. Covered are the handshake and its refusals,
 * which guest choices the running fight allows, choices that crossed a change of the game,
 * rejoining with the token, keep-alives and the host ending the game. HostGame wires a recorded
 * window through RelayView to a Bout the session watches, so host-side play reaches the guest
 * through the session. LinkRecorder and HostEventRecorder turn sends and events into lines that
 * each Take empties. The guest's count of messages heard, kept in seen, goes into a choice's
 * numbers[0] so the host can tell a choice made on a screen it has since changed.
 */
#include "LinkRecorder.h"

#include "battle/Bout.h"
#include "protocol/HostSession.h"
#include "protocol/RelayView.h"
#include "protocol/Wire.h"
#include "tests/support/battle/RecordingBoutView.h"
#include "tests/support/battle/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace brawl {
namespace {

using Lines = std::vector<std::string>;
using Millis = HostSession::Millis;

// The game's rejoin token: the host sends it in Welcome, and a Rejoin must carry it to take the
// held seat back.
const std::string Token = "0123456789abcdef";
constexpr LinkId First = 1;
constexpr LinkId Second = 2;

// How a Closing message reads once recorded, built with Describe so expected lines follow its
// format exactly.
std::string Closing(Reason reason, const std::string& detail)
{
    return Describe({MessageKind::Closing, {static_cast<std::int64_t>(reason)}, detail});
}

// A loaded host fight between Ash and Brock, its Bout relayed to the session, and guests that
// speak to it with hand-made messages.
class HostGame : public testing::Test {
protected:
    RecordingBoutView window;
    ScriptedRandom random{ScriptedRandom::Plain(50)};
    LinkRecorder links;
    HostEventRecorder events;
    // The session is given the program version it reports in Hello and the token it hands out in
    // Welcome.
    HostSession session{links, events, "0.7.0.2", Token};
    // Members are built in declaration order, so relay binds to the window and session above, and
    // the bout shows itself through relay to both.
    RelayView relay{window, session};
    Bout bout{relay, random};
    // The test's clock, passed to every session call; tests move it by hand to cross the rejoin
    // window and keep-alive limits.
    Millis now{0};

    void SetUp() override
    {
        window.names[1] = "Ash";
        window.names[2] = "Brock";
        // The session watches the bout before it loads; the host's player then chooses fighter 3,
        // which Welcome shows as "Chosen 1 3".
        session.Watch(&bout);
        bout.Load();
        session.HostChose(3);
    }

    void Say(LinkId link, const Message& message)
    {
        // The message goes in as encoded frame bytes, as they would arrive over a link.
        session.Receive(link, EncodeFrame(message), now);
    }
    // Opens `link` and says Hello from this version, then `seat` (Join or Rejoin).
    void Arrive(LinkId link, const Message& seat = {MessageKind::Join, {}, {}})
    {
        // Open, then Hello with this protocol version and program, then the seat request, in the
        // order the handshake requires.
        session.Open(link, now);
        Say(link, {MessageKind::Hello, {ProtocolVersion}, "0.7.0.2"});
        Say(link, seat);
    }
    // The number of messages the host has sent on the guest's link since its Welcome.
    std::int64_t seen = 0;
    // Takes what the host sent on `link`, counting it as seen by the guest.
    Lines Heard(LinkId link)
    {
        Lines lines = links.Take(link);
        // Every line taken counts as heard, so seen stays equal to what the guest would have
        // received.
        seen += static_cast<std::int64_t>(lines.size());
        return lines;
    }
    void Joined()
    {
        Arrive(First);
        const Lines welcome = Heard(First);
        // The host's Hello is not counted, so seen covers Welcome and what follows: the six lines
        // a join sends give 5.
        seen = static_cast<std::int64_t>(welcome.size()) - 1;  // the host's Hello comes first
        // Discards "joined", so tests read only the events they cause.
        events.Take();
    }
    // Player 1 makes move 1, so that player 2 is on turn.
    void HostMoves()
    {
        // Key 49 is player 1's move 1: the keys for player 1 are 48 plus the move and for player 2
        // are 96 plus the move.
        bout.KeyDown(49);
        // The guest hears the move's updates, keeping seen current for choices made after it.
        Heard(First);
    }
};

TEST_F(HostGame, AJoiningGuestSeesBothVersionsTheTokenAndTheHostsScreen)
{
    Arrive(First);
    // Hello first, then Welcome with the token, then the screen as it stands: the clock, player
    // 1's choice, the turn and an empty history.
    EXPECT_EQ(links.Take(First), (Lines{
                                     "Hello 1 '0.7.0.2'",
                                     "Welcome '" + Token + "'",
                                     "SetClockPictures 5 10 10",
                                     "Chosen 1 3",
                                     "Turn 1",
                                     "ClearHistory",
                                 }));
    EXPECT_EQ(events.Take(), Lines{"joined"});
    EXPECT_EQ(session.Now(), HostSession::State::Playing);
    EXPECT_EQ(session.Guest(), std::optional<LinkId>{First});
}

TEST_F(HostGame, AnotherProtocolVersionIsTurnedAwayNamingBoth)
{
    session.Open(First, now);
    // A guest speaking protocol 2 gets the host's Hello, then a Closing naming both sides'
    // versions.
    Say(First, {MessageKind::Hello, {2}, "0.9"});
    const std::string both = "host: protocol 1, program 0.7.0.2; guest: protocol 2, program 0.9";
    EXPECT_EQ(links.Take(First),
              (Lines{"Hello 1 '0.7.0.2'", Closing(Reason::VersionMismatch, both)}));
    EXPECT_TRUE(links.closed.contains(First));
    EXPECT_EQ(events.Take(), Lines{"refused VersionMismatch: " + both});
    // A refused connection never takes the seat, so the game keeps Waiting for another guest.
    EXPECT_EQ(session.Now(), HostSession::State::Waiting);
}

TEST_F(HostGame, ConnectionsThatDoNotFollowTheHandshakeAreTurnedAway)
{
    const struct {
        std::vector<Message> says;
        std::string refusal;
    } cases[] = {
        {{{MessageKind::Join, {}, {}}}, "OutOfPlace: Join before Hello"},
        {{{MessageKind::Hello, {1}, "x"}, {MessageKind::Start, {0}, {}}},
         "OutOfPlace: Start before Join or Rejoin"},
        {{{MessageKind::Hello, {1}, "x"}, {MessageKind::Rejoin, {}, Token}},
         "WrongToken: the rejoin token is not this game's"},
        {{{MessageKind::Turn, {2}, {}}}, "NotYours: Turn is the host's to send"},
    };
    // Starts at 10 so each case gets a fresh link from 11 upwards, apart from First and Second.
    LinkId link = 10;
    for (const auto& c : cases) {
        session.Open(++link, now);
        for (const Message& message : c.says) {
            Say(link, message);
        }
        // Each breach of the handshake order closes only its own link and is reported as a
        // refusal, not as a departed guest.
        EXPECT_TRUE(links.closed.contains(link)) << c.refusal;
        EXPECT_EQ(events.Take(), Lines{"refused " + c.refusal});
    }
    EXPECT_EQ(session.Now(), HostSession::State::Waiting);
}

TEST_F(HostGame, ASecondPlayerIsRefusedAndTheFirstPlaysOn)
{
    Joined();
    // A second guest who completes the handshake is refused because the seat is taken.
    Arrive(Second);
    EXPECT_EQ(links.Take(Second),
              (Lines{"Hello 1 '0.7.0.2'",
                     Closing(Reason::SeatTaken, "the game already has its second player")}));
    EXPECT_EQ(events.Take(), Lines{"refused SeatTaken: the game already has its second player"});
    EXPECT_EQ(session.Guest(), std::optional<LinkId>{First});
    // The first guest plays on: a Start carrying the full seen count is taken as the host's
    // player's START would be.
    Say(First, {MessageKind::Start, {seen}, {}});
    EXPECT_EQ(events.Take(), Lines{"started"});
}

// What the guest says, in which state of the host's game, and what the host does about it.
enum class Moment {
    Choosing,
    Player1sTurn,
    Player2sTurn,
    BoxOpen
};

// One guest case: what it says, in which state of the game, and the events it must cause in order.
struct Check {
    const char* what;
    Moment moment;
    std::vector<Message> says;  // numbers[0] of a choice is filled with what the guest saw
    Lines events;
};

// clang-format off
const Check Checks[] = {
    {"a fighter chosen while choosing", Moment::Choosing,
     {{MessageKind::Choose, {0, 19}, {}}}, {"chose 19"}},
    {"START while choosing", Moment::Choosing, {{MessageKind::Start, {}, {}}}, {"started"}},
    {"START twice", Moment::Choosing, {{MessageKind::Start, {}, {}}, {MessageKind::Start, {}, {}}},
     {"started", "gone OutOfPlace: Start while START is disabled"}},
    {"STOP while choosing", Moment::Choosing, {{MessageKind::Stop, {}, {}}},
     {"gone OutOfPlace: Stop while STOP is disabled"}},
    {"a move on player 1's turn while choosing", Moment::Choosing,
     {{MessageKind::Move, {0, 2}, {}}}, {"gone OutOfTurn: move 2 while player 1 is on turn"}},
    {"a move on player 1's turn", Moment::Player1sTurn,
     {{MessageKind::Move, {0, 1}, {}}}, {"gone OutOfTurn: move 1 while player 1 is on turn"}},
    {"a move on player 2's turn", Moment::Player2sTurn,
     {{MessageKind::Move, {0, 3}, {}}}, {"pressed 99"}},
    {"two moves in one turn", Moment::Player2sTurn,
     {{MessageKind::Move, {0, 4}, {}}, {MessageKind::Move, {0, 1}, {}}},
     {"pressed 100", "gone OutOfTurn: a second move in one turn"}},
    {"STOP in a fight, twice", Moment::Player1sTurn,
     {{MessageKind::Stop, {}, {}}, {MessageKind::Stop, {}, {}}}, {"stopped", "stopped"}},
    {"START in a fight", Moment::Player2sTurn, {{MessageKind::Start, {}, {}}},
     {"gone OutOfPlace: Start while START is disabled"}},
    {"a fighter chosen in a fight", Moment::Player1sTurn, {{MessageKind::Choose, {0, 1}, {}}},
     {"gone OutOfPlace: Choose while the choosers are disabled"}},
    {"a move while the host's box is open", Moment::BoxOpen, {{MessageKind::Move, {0, 1}, {}}},
     {"gone OutOfPlace: Move while a message box is open"}},
    {"STOP while the host's box is open", Moment::BoxOpen, {{MessageKind::Stop, {}, {}}},
     {"gone OutOfPlace: Stop while a message box is open"}},
    {"Hello again", Moment::Choosing, {{MessageKind::Hello, {1}, "x"}},
     {"gone OutOfPlace: Hello after joining"}},
    {"a key exchange after joining", Moment::Choosing,
     {{MessageKind::KeyAnswer, {}, std::string(KeyValueBytes, '\x01')}},
     {"gone OutOfPlace: KeyAnswer after the link opened"}},
    {"Join again", Moment::Player2sTurn, {{MessageKind::Join, {}, {}}},
     {"gone OutOfPlace: Join after joining"}},
    {"the host's readout", Moment::Player2sTurn, {{MessageKind::SetPointsPictures, {1, 1, 1, 1}, {}}},
     {"gone NotYours: SetPointsPictures is the host's to send"}},
    {"player 1's chooser", Moment::Choosing, {{MessageKind::Chosen, {1, 5}, {}}},
     {"gone NotYours: Chosen is the host's to send"}},
    {"the guest leaving", Moment::Player2sTurn,
     {{MessageKind::Closing, {static_cast<std::int64_t>(Reason::Left)}, "bye"}}, {"gone Left: bye"}},
};
// clang-format on

void PrintTo(const Check& check, std::ostream* out)
{
    *out << check.what;
}

class HostChecks : public HostGame, public testing::WithParamInterface<Check> {};

TEST_P(HostChecks, EachGuestChoiceIsCheckedAgainstTheGame)
{
    const Check& check = GetParam();
    Joined();
    // Every state but Choosing begins the fight; Player2sTurn and BoxOpen also make player 1 move,
    // and BoxOpen then shows a message box.
    if (check.moment != Moment::Choosing) {
        bout.Start();
        Heard(First);
    }
    if (check.moment == Moment::Player2sTurn || check.moment == Moment::BoxOpen) {
        HostMoves();
    }
    if (check.moment == Moment::BoxOpen) {
        session.Show({MessageKind::ShowMessage, {}, "GAME OVER!  Ash WINS!!!"});
        Heard(First);
    }
    // Copied so the first number can be filled: a guest message whose first field is a Uint32
    // starting at 0 carries the count of messages seen.
    for (Message message : check.says) {
        const MessageRule& rule = RuleOf(message.kind);
        if (rule.sender == Sender::Guest && rule.fieldCount > 0 && rule.fields[0].lowest == 0 &&
            rule.fields[0].type == FieldType::Uint32) {
            message.numbers[0] = seen;
        }
        Say(First, message);
        // Heard after each message keeps seen current, so a second message in one case carries a
        // count that includes the host's replies to the first.
        Heard(First);
    }
    EXPECT_EQ(events.Take(), check.events);
    // A last event starting "gone" means the guest was ended: its link must be closed and the
    // session Closed; otherwise the game plays on.
    const bool gone = check.events.back().starts_with("gone");
    EXPECT_EQ(links.closed.contains(First), gone);
    EXPECT_EQ(session.Now(), gone ? HostSession::State::Closed : HostSession::State::Playing);
}

// "a move on player 2's turn" names its case AMoveOnPlayer2sTurn.
std::string CaseName(const testing::TestParamInfo<Check>& info)
{
    std::string name;
    bool upper = true;
    // Letters and digits are kept, a space starts a capital, and anything else is dropped without
    // starting a word, so "2's" becomes "2s".
    for (const char* c = info.param.what; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else if (*c == ' ') {
            upper = true;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Guest, HostChecks, testing::ValuesIn(Checks), CaseName);

TEST_F(HostGame, AChoiceMadeWithAFreshSeenCountBeyondWhatWasSentIsOutOfRange)
{
    Joined();
    // A count one beyond what the host sent cannot have been seen, so it is refused as OutOfRange
    // naming both numbers.
    Say(First, {MessageKind::Start, {seen + 1}, {}});
    EXPECT_EQ(events.Take(), Lines{"gone OutOfRange: Start has seen " + std::to_string(seen + 1) +
                                   " of the " + std::to_string(seen) + " messages sent"});
}

TEST_F(HostGame, AChoiceThatCrossedAChangeOfTheGameIsDroppedAndTheGuestToldAgain)
{
    Joined();
    // The count the guest had before the host's START reached it.
    const std::int64_t beforeStart = seen;
    bout.Start();  // the host's player clicked START while the guest chose and clicked it
    Heard(First);
    Say(First, {MessageKind::Choose, {beforeStart, 7}, {}});
    Say(First, {MessageKind::Start, {beforeStart}, {}});
    // Both stale choices are dropped, and the guest is told again that player 2 has no fighter
    // chosen and that START is disabled.
    EXPECT_EQ(Heard(First), (Lines{"Chosen 2 -1", "SetStartEnabled 0"}));
    HostMoves();
    const std::int64_t beforeBox = seen;
    session.Show({MessageKind::ShowMessage, {}, "Game Over."});
    Heard(First);
    // Made before the box reached the guest: the host drops it, resends "Turn 2", reports nothing
    // and keeps the link.
    Say(First, {MessageKind::Move, {beforeBox, 2}, {}});  // sent before the box reached it
    EXPECT_EQ(Heard(First), Lines{"Turn 2"});
    EXPECT_EQ(events.Take(), Lines{});
    EXPECT_FALSE(links.closed.contains(First));
    session.Show({MessageKind::BoxClosed, {}, {}});
    Heard(First);
    Say(First, {MessageKind::Move, {seen, 2}, {}});
    // With the box closed and a current count, the same move goes through as key 98, that is 96
    // plus move 2.
    EXPECT_EQ(events.Take(), Lines{"pressed 98"});
}

TEST_F(HostGame, ASTARTThatCrossedABoxBetweenFightsIsDroppedAndSTARTToldAgain)
{
    Joined();
    const std::int64_t beforeBox = seen;
    session.Show({MessageKind::ShowMessage, {}, "GAME OVER!  Brock WINS!!!"});
    Heard(First);
    Say(First, {MessageKind::Start, {beforeBox}, {}});  // sent before the box reached it
    // The stale START is dropped and the guest is told START is enabled again, so it can press it
    // on the current screen.
    EXPECT_EQ(Heard(First), Lines{"SetStartEnabled 1"});
    EXPECT_EQ(events.Take(), Lines{});
    session.Show({MessageKind::BoxClosed, {}, {}});
    Heard(First);
    Say(First, {MessageKind::Start, {seen}, {}});
    EXPECT_EQ(events.Take(), Lines{"started"});
}

TEST_F(HostGame, ADroppedGuestPausesTheFightAndComesBackWithItsTokenToTheSameScreen)
{
    Joined();
    bout.Start();
    HostMoves();
    now = Millis{1000};
    // The guest's link closing in a fight pauses the game instead of ending it.
    session.Closed(First, now);
    EXPECT_EQ(events.Take(), Lines{"dropped"});
    EXPECT_EQ(session.Now(), HostSession::State::Paused);

    bout.Tick();  // what the host shows meanwhile reaches the guest when it is back
    Arrive(Second, {MessageKind::Join, {}, {}});
    // While paused, the seat is held: a fresh Join is refused, and so is a Rejoin carrying another
    // token.
    EXPECT_EQ(events.Take(),
              Lines{"refused SeatTaken: the seat is held for its player, who dropped out"});
    Arrive(3, {MessageKind::Rejoin, {}, "fedcba9876543210"});
    EXPECT_EQ(events.Take(), Lines{"refused WrongToken: the rejoin token is not this game's"});

    // One millisecond before the window ends, counted from the drop at 1000 ms, the rejoin is
    // still in time.
    now = Millis{1000} + HostSession::RejoinWindow - Millis{1};
    session.Tick(now);
    Arrive(4, {MessageKind::Rejoin, {}, Token});
    EXPECT_EQ(events.Take(), Lines{"back"});
    EXPECT_EQ(session.Now(), HostSession::State::Playing);
    // The returning guest gets the whole current screen rather than a replay of what it missed, so
    // it comes back to the same screen as the host.
    EXPECT_EQ(links.Take(4), (Lines{
                                 "Hello 1 '0.7.0.2'",
                                 "Welcome '" + Token + "'",
                                 "SetClockRunning 1",
                                 "SetChoosersEnabled 0",
                                 "SetStartEnabled 0",
                                 "SetStopEnabled 1",
                                 "SetMoveCaption 'Ash used Punch on Brock for 50 HP Damage!'",
                                 "SetPointsPictures 1 6 10 10",
                                 "SetPointsPictures 2 5 5 10",
                                 "SetClockPictures 4 5 9",
                                 "SetTurnLight 1 0",
                                 "SetTurnLight 2 255",
                                 "Chosen 1 3",
                                 "Turn 2",
                                 "ClearHistory",
                                 "AddHistory 'Ash used Punch on Brock for 50 HP Damage!'",
                             }));
    // The count is 15: the 16 lines minus the uncounted Hello. It is current, so the move goes
    // through as key 97.
    Say(4, {MessageKind::Move, {15, 1}, {}});  // Welcome and the 14 after it
    EXPECT_EQ(events.Take(), Lines{"pressed 97"});
}

TEST_F(HostGame, AfterTheRejoinWindowTheGuestIsGoneAndTheGameTakesNoOne)
{
    Joined();
    // Dropped at 0 ms, so the window is measured from there.
    session.Closed(First, now);
    events.Take();
    session.Tick(HostSession::RejoinWindow - Millis{1});
    EXPECT_EQ(events.Take(), Lines{});
    now = HostSession::RejoinWindow;
    session.Tick(now);
    // At exactly the window's end the guest is gone for good and the session is Closed; the detail
    // names player 2.
    EXPECT_EQ(events.Take(), Lines{"gone LinkLost: player 2 did not come back within 60 seconds"});
    EXPECT_EQ(session.Now(), HostSession::State::Closed);
    Arrive(Second, {MessageKind::Rejoin, {}, Token});
    // Once Closed, even the right token is refused: the game takes no one.
    EXPECT_EQ(events.Take(), Lines{"refused GameOver: the game takes no guest any more"});
}

TEST_F(HostGame, AGuestBackOnANewConnectionReplacesItsOldOneWithoutAPause)
{
    Joined();
    Arrive(Second, {MessageKind::Rejoin, {}, Token});
    // The old link gets a Closing saying it was Replaced and is closed; no drop or pause is
    // reported.
    EXPECT_EQ(links.Take(First),
              Lines{Closing(Reason::Replaced, "player 2 came back on a new connection")});
    EXPECT_TRUE(links.closed.contains(First));
    EXPECT_EQ(events.Take(), Lines{});
    EXPECT_EQ(session.Guest(), std::optional<LinkId>{Second});
    // A message arriving on the replaced link is ignored and causes no event.
    Say(First, {MessageKind::Start, {0}, {}});
    EXPECT_EQ(events.Take(), Lines{});
}

TEST_F(HostGame, KeepAlivesGoOutEverySecondAndASilentGuestIsDroppedWithinFiveSeconds)
{
    Joined();
    Lines sent;
    // Ticks in steps of KeepAlive::TickEvery from 0 ms, the time of the join, until the session
    // has no guest.
    for (now = Millis{0}; session.Guest(); now += KeepAlive::TickEvery) {
        session.Tick(now);
        for (const std::string& line : links.Take(First)) {
            sent.push_back(std::to_string(now.count()) + " " + line);
        }
    }
    // An Alive goes out each second the guest is silent, and the fourth second of silence closes
    // the link as Silent.
    EXPECT_EQ(sent, (Lines{"1000 Alive", "2000 Alive", "3000 Alive",
                           "4000 " + Closing(Reason::Silent, "nothing heard for 4000 ms")}));
    EXPECT_LE(now, Millis{5000});
    // A silent guest is reported as dropped, the same event as a lost link.
    EXPECT_EQ(events.Take(), Lines{"dropped"});
}

TEST_F(HostGame, AGuestThatKeepsTalkingStaysAndItsOwnKeepAlivesChangeNothing)
{
    Joined();
    for (now = Millis{0}; now <= Millis{20000}; now += KeepAlive::TickEvery) {
        // The guest speaks once per whole second, which is enough to keep the link whatever
        // TickEvery is.
        if (now.count() % 1000 == 0) {
            Say(First, {MessageKind::Alive, {}, {}});
        }
        session.Tick(now);
    }
    // The host still has its guest after 20 seconds, and the guest's Alives cause no events.
    EXPECT_EQ(session.Guest(), std::optional<LinkId>{First});
    EXPECT_EQ(events.Take(), Lines{});
}

TEST_F(HostGame, AFrameThatCannotBeReadEndsTheGuestAndTheHostsFightGoesOn)
{
    Joined();
    bout.Start();
    Heard(First);
    session.Receive(First, std::vector<std::uint8_t>{0x40, 0x00, 1, 2, 3}, now);
    // The frame is refused as Oversized; the guest is ended with a Closing giving the same detail.
    EXPECT_EQ(events.Take(), Lines{"gone Oversized: a frame of 16384 bytes, at most 1024"});
    EXPECT_EQ(links.Take(First),
              Lines{Closing(Reason::Oversized, "a frame of 16384 bytes, at most 1024")});
    window.Take();
    bout.KeyDown(50);
    // Player 2's move still reaches the window in full, while nothing more goes to the ended
    // guest's link.
    EXPECT_EQ(window.Take().size(), 4u);  // history, caption and both lights, as ever
    EXPECT_EQ(links.Take(First), Lines{});
}

TEST_F(HostGame, TheHostEndingTheGameTellsTheGuest)
{
    Joined();
    session.End();
    // Ending the game sends the guest a Closing with reason Left before its link is closed, and
    // the session becomes Closed.
    EXPECT_EQ(links.Take(First), Lines{Closing(Reason::Left, "the host ended the game")});
    EXPECT_TRUE(links.closed.contains(First));
    EXPECT_EQ(session.Now(), HostSession::State::Closed);
}

}  // namespace
}  // namespace brawl
