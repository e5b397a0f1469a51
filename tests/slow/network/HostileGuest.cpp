// A guest that breaks the rules on purpose, against a real hosting game: it joins through the
// network module as the game's own guest does (version, join code, encryption), so it gets
// exactly as far as a real guest, then plays one attack by writing frames of its own on the open
// link, well-formed or made by hand, and prints what the host answered.
//
// Usage: brawl_hostile_guest ADDRESS PORT CODE ATTACK
//        brawl_hostile_guest --list       the attacks, one "NAME SEAT" line each (SEAT: whether
//                                          the attack takes the seat first)
// Prints one line:  closing REASON (NUMBER): DETAIL   the host's Closing
//                   refused REASON (NUMBER): DETAIL   the connection never opened
//                   no answer                         the link closed without a Closing
//                   still open                        nothing came within AnswerLimit
//                   closed                            the guest closed the link, as the attack
//                                                     does, with nothing from the host
// Exits 0 when the outcome is the attack's expected one, 1 when not, 2 on a usage error.
#include "network/NetworkModule.h"
#include "protocol/FrameReader.h"
#include "protocol/KeepAlive.h"
#include "protocol/ScreenRecord.h"
#include "protocol/Wire.h"
#include "tests/support/protocol/WireBytes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brawl {
namespace {

// How long the guest waits for each step of its own (the link, the host's answer). Only a host
// that never answers makes it wait this long.
constexpr std::chrono::seconds AnswerLimit{20};
constexpr LinkId TheLink = 1;

constexpr const char* ReasonNames[] = {
    "?",
    "Malformed",
    "Oversized",
    "UnknownMessage",
    "OutOfRange",
    "NotYours",
    "OutOfPlace",
    "OutOfTurn",
    "VersionMismatch",
    "SeatTaken",
    "WrongToken",
    "GameOver",
    "Silent",
    "LinkLost",
    "Left",
    "Replaced",
    "WrongCode",
    "Unreachable",
    "Busy",
    "TooSlow",
    "NoEncryption",
};
static_assert(std::size(ReasonNames) == LastReason + 1);

std::string Said(std::int64_t reason, const std::string& detail)
{
    const bool known = reason >= 1 && reason <= LastReason;
    return std::string(known ? ReasonNames[reason] : "?") + " (" + std::to_string(reason) +
           "): " + detail;
}

// How far the guest goes the honest way before it attacks.
enum class Reach {
    Refused,  // connects with a wrong join code: no link opens
    Open,     // the link is open; nothing sent on it yet
    Greeted,  // Hello both ways
    Seated,   // welcomed, with the host's battle window open and its fight waiting for player 1
};

// The guest's view of the link at the moment it attacks.
struct Link {
    // Messages received since Welcome, Welcome included: a choice's `seen`.
    std::uint32_t seen = 0;
};

Bytes Frame(const Message& message)
{
    return EncodeFrame(message);
}

// A guest choice's `seen` field, big-endian, for a frame made by hand.
std::array<std::uint8_t, 4> Seen(const Link& link)
{
    return {static_cast<std::uint8_t>(link.seen >> 24), static_cast<std::uint8_t>(link.seen >> 16),
            static_cast<std::uint8_t>(link.seen >> 8), static_cast<std::uint8_t>(link.seen)};
}

struct Attack {
    const char* name;
    Reach reach;
    // The attack's bytes, written in one piece, so that the host reads them together.
    std::function<Bytes(const Link&)> bytes;
    // The host's answer, or none when the guest closes the link after its bytes.
    std::optional<Reason> expected;
};

// The attacks. Those from the seat leave the host with no seat to give (it is never given again
// once its guest broke the rules, and held for a while after a drop); the others leave it free.
const Attack Attacks[] = {
    {"move-before-hello", Reach::Open,
     [](const Link&) {
         return Frame({MessageKind::Move, {0, 1}, {}});
     },
     Reason::OutOfPlace},
    {"second-hello", Reach::Greeted,
     [](const Link&) {
         return Frame({MessageKind::Hello, {ProtocolVersion}, "hostile"});
     },
     Reason::OutOfPlace},
    {"join-twice", Reach::Seated,
     [](const Link&) {
         return Frame({MessageKind::Join, {}, {}});
     },
     Reason::OutOfPlace},
    {"rejoin-wrong-token", Reach::Greeted,
     [](const Link&) {
         return Frame({MessageKind::Rejoin, {}, std::string(TokenBytes, 'x')});
     },
     Reason::WrongToken},
    {"host-message", Reach::Greeted,
     [](const Link&) {
         return Frame({MessageKind::SetTurnLight, {2, 0x0000FF}, {}});
     },
     Reason::NotYours},
    {"welcome", Reach::Greeted,
     [](const Link&) {
         return Frame({MessageKind::Welcome, {}, std::string(TokenBytes, 'x')});
     },
     Reason::NotYours},
    {"move-out-of-turn", Reach::Seated,
     [](const Link& link) {
         return Frame({MessageKind::Move, {link.seen, 1}, {}});
     },
     Reason::OutOfTurn},
    {"move-5", Reach::Greeted,
     [](const Link& link) {
         const auto seen = Seen(link);
         return RawFrame({15, seen[0], seen[1], seen[2], seen[3], 5});
     },
     Reason::OutOfRange},
    {"choose-row-20", Reach::Greeted,
     [](const Link& link) {
         const auto seen = Seen(link);
         return RawFrame({12, seen[0], seen[1], seen[2], seen[3], 0, 20});
     },
     Reason::OutOfRange},
    {"choose-row-minus-1", Reach::Greeted,
     [](const Link& link) {
         const auto seen = Seen(link);
         return RawFrame({12, seen[0], seen[1], seen[2], seen[3], 0xFF, 0xFF});
     },
     Reason::OutOfRange},
    // The first Start is allowed; the second, read with it before the host's window has
    // started the fight, is a click on a START already used.
    {"start-twice", Reach::Seated,
     [](const Link& link) {
         const Bytes start = Frame({MessageKind::Start, {link.seen}, {}});
         return Concat({start, start});
     },
     Reason::OutOfPlace},
    {"unknown-kind", Reach::Open, [](const Link&) { return RawFrame({99}); },
     Reason::UnknownMessage},
    {"oversized", Reach::Open, [](const Link&) { return Bytes{0xFF, 0xFF, 10, 0, 0, 0}; },
     Reason::Oversized},
    // Half a Move, then the link closes: the host reads a drop, and holds the seat.
    {"cut-short", Reach::Seated,
     [](const Link& link) {
         Bytes move = Frame({MessageKind::Move, {link.seen, 1}, {}});
         move.resize(move.size() / 2);
         return move;
     },
     std::nullopt},
    {"key-offer", Reach::Open,
     [](const Link&) {
         return Frame({MessageKind::KeyOffer, {}, std::string(KeySaltBytes + KeyValueBytes, 'k')});
     },
     Reason::OutOfPlace},
    {"closing-reason-200", Reach::Greeted,
     [](const Link&) {
         return RawFrame({2, 200, 0, 0});
     },
     Reason::OutOfRange},
    // A proper Join, while another guest holds the seat.
    {"seat-taken", Reach::Greeted,
     [](const Link&) {
         return Frame({MessageKind::Join, {}, {}});
     },
     Reason::SeatTaken},
    // No link opens, so nothing is sent.
    {"wrong-code", Reach::Refused, [](const Link&) { return Bytes{}; }, Reason::WrongCode},
};

// The same code with its last character changed to another of the alphabet.
std::string WrongCode(std::string code)
{
    code.back() = code.back() == '0' ? '1' : '0';
    return code;
}

// What the link told: opened, failed, the host's messages and its end.
class Guest final : public GuestLinkEvents {
public:
    explicit Guest(const NetworkModule& module)
        : link_(module.MakeGuest(*this, "hostile")),
          alive_(Now())
    {
        // Keep-alives while the guest waits, as a real guest sends them, so that only what the
        // attack sends can end the link.
        ticks_.setInterval(static_cast<int>(KeepAlive::TickEvery.count()));
        QObject::connect(&ticks_, &QTimer::timeout, [this] {
            if (opened_ && !closed_ && !closedByGuest_ && alive_.SendDue(Now())) {
                Send(Frame({MessageKind::Alive, {}, {}}));
            }
        });
        ticks_.start();
    }

    void Opened(LinkId) override { opened_ = true; }
    void Received(LinkId, std::span<const std::uint8_t> bytes) override
    {
        std::vector<Message> messages;
        fault_ = reader_.Feed(bytes, messages);
        for (const Message& message : messages) {
            if (message.kind == MessageKind::Welcome) {
                welcomed_ = true;
            }
            if (welcomed_) {
                ++link_state_.seen;
            }
            if (message.kind == MessageKind::Hello) {
                greeted_ = true;
            }
            if (message.kind == MessageKind::Closing && !closing_) {
                closing_ = message;
            }
            screen_.Note(message);
        }
    }
    void Closed(LinkId) override { closed_ = true; }
    void Failed(const Fault& why) override { failed_ = why; }

    // Goes as far as the attack's reach the honest way; false when the link ended on the way
    // or the step did not come within AnswerLimit.
    bool Approach(const Attack& attack, const std::string& address, std::uint16_t port,
                  const std::string& code)
    {
        link_->Connect(address, port, attack.reach == Reach::Refused ? WrongCode(code) : code);
        if (!Until([this] { return opened_; }) || attack.reach == Reach::Open) {
            return opened_;
        }
        Send(Frame({MessageKind::Hello, {ProtocolVersion}, "hostile"}));
        if (!Until([this] { return greeted_; }) || attack.reach == Reach::Greeted) {
            return greeted_;
        }
        Send(Frame({MessageKind::Join, {}, {}}));
        return Until([this] { return welcomed_ && screen_.Turn() == 1; });
    }

    void Send(const Bytes& bytes)
    {
        link_->Send(TheLink, bytes);
        alive_.Sent(Now());
    }

    // Waits for the host's answer: a Closing, or the end of the link.
    void AwaitAnswer()
    {
        Until([this] { return closing_ || fault_; });
    }

    // Closes the link and waits until its connection has written everything and gone (the
    // module's connection, a child of the link's object, deletes itself then), so that the host
    // reads all that was sent before the close.
    void Close()
    {
        link_->Close(TheLink);
        const auto* object = dynamic_cast<QObject*>(link_.get());
        closedByGuest_ =
            object != nullptr && Until([object] { return object->children().isEmpty(); });
    }

    // What came back, in one line.
    std::string Outcome() const
    {
        if (failed_) {
            return "refused " + Said(static_cast<std::int64_t>(failed_->reason), failed_->detail);
        }
        if (closing_) {
            return "closing " + Said(closing_->numbers[0], closing_->text);
        }
        if (fault_) {
            return "unreadable " + Said(static_cast<std::int64_t>(fault_->reason), fault_->detail);
        }
        if (closedByGuest_) {
            return "closed";
        }
        return closed_ ? "no answer" : "still open";
    }

    // Whether the outcome is `expected`: the host's Closing (or the refusal) with that reason,
    // or, for none, the link closed by the guest with nothing from the host.
    bool Got(const std::optional<Reason>& expected) const
    {
        if (!expected) {
            return closedByGuest_ && !closing_ && !failed_ && !fault_;
        }
        const auto reason = static_cast<std::int64_t>(*expected);
        return (closing_ && closing_->numbers[0] == reason) ||
               (failed_ && failed_->reason == *expected);
    }

    const Link& State() const { return link_state_; }

private:
    // Runs the event loop until `done` holds, the link has ended or AnswerLimit has passed;
    // returns whether it held.
    bool Until(const std::function<bool()>& done)
    {
        const QDeadlineTimer limit{std::chrono::milliseconds(AnswerLimit)};
        while (!done() && !failed_ && !closed_ && !limit.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        }
        return done();
    }
    static KeepAlive::Millis Now()
    {
        return std::chrono::duration_cast<KeepAlive::Millis>(
            std::chrono::steady_clock::now().time_since_epoch());
    }

    std::unique_ptr<GuestLink> link_;
    KeepAlive alive_;
    QTimer ticks_;
    FrameReader reader_;
    ScreenRecord screen_;
    Link link_state_;
    bool opened_ = false;
    bool greeted_ = false;
    bool welcomed_ = false;
    bool closed_ = false;
    bool closedByGuest_ = false;
    std::optional<Message> closing_;
    std::optional<Fault> fault_;
    std::optional<Fault> failed_;
};

int Run(const std::vector<std::string>& args)
{
    if (args.size() == 1 && args[0] == "--list") {
        for (const Attack& attack : Attacks) {
            std::printf("%s %s\n", attack.name, attack.reach == Reach::Seated ? "seat" : "free");
        }
        return 0;
    }
    const auto* attack = args.size() == 4
                             ? std::find_if(std::begin(Attacks), std::end(Attacks),
                                            [&args](const Attack& a) { return a.name == args[3]; })
                             : std::end(Attacks);
    const int port = args.size() == 4 ? std::atoi(args[1].c_str()) : 0;
    if (attack == std::end(Attacks) || port <= 0 || port > 0xFFFF) {
        std::fprintf(stderr, "usage: brawl_hostile_guest ADDRESS PORT CODE ATTACK | --list\n");
        return 2;
    }
    std::string error;
    const NetworkModule* module = NetworkModule::Get(error);
    if (module == nullptr) {
        std::fprintf(stderr, "the network module did not load: %s\n", error.c_str());
        return 2;
    }
    Guest guest(*module);
    if (guest.Approach(*attack, args[0], static_cast<std::uint16_t>(port), args[2]) &&
        attack->reach != Reach::Refused) {
        guest.Send(attack->bytes(guest.State()));
        if (attack->expected) {
            guest.AwaitAnswer();
        } else {
            guest.Close();
        }
    }
    const std::string outcome = guest.Outcome();
    std::printf("%s\n", outcome.c_str());
    return guest.Got(attack->expected) ? 0 : 1;
}

}  // namespace
}  // namespace brawl

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    std::vector<std::string> args;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        args.push_back(arguments[i].toStdString());
    }
    return brawl::Run(args);
}
