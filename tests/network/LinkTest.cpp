// Host and guest over loopback through the network module, loaded as the game loads it; raw
// sockets stand in for a guest or host that speaks the clear steps itself, as another version
// or a stranger would.
#include "network/NetworkModule.h"
#include "protocol/FrameReader.h"
#include "protocol/Wire.h"
#include "tests/support/protocol/WireBytes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brawl {
namespace {

// The program version every link in these tests is made with; the host's Hello carries it as its
// text, which the version tests compare against.
const std::string Program = "0.7.0.2";

// Runs the event loop until `done` holds, or for a generous limit; returns whether it held.
bool WaitFor(const std::function<bool()>& done)
{
    // Sixty seconds bounds a wait that a broken link would otherwise make endless. Each pass
    // blocks for at most 50 ms waiting for events rather than spinning.
    const QDeadlineTimer limit(60000);
    while (!done() && !limit.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    // Checked once more rather than trusting why the loop ended, so a condition met just as the
    // deadline passed still counts as met.
    return done();
}

// Adds recording to either side's event interface, so host and guest tests read opens, closes and
// bytes the same way.
template <class Events>
struct Recording : Events {
    void Opened(LinkId link) override { opened.push_back(link); }
    void Received(LinkId link, std::span<const std::uint8_t> bytes) override
    {
        // Bytes are appended rather than kept per call, so each link's bytes add up to one stream
        // however the network splits them into reads.
        received[link].insert(received[link].end(), bytes.begin(), bytes.end());
    }
    void Closed(LinkId link) override { closed.push_back(link); }

    std::vector<LinkId> opened;
    std::vector<LinkId> closed;
    std::map<LinkId, Bytes> received;
};

struct HostRecorder : Recording<HostLinkEvents> {
    // One entry per connection the host turned away, in order, so tests can count refusals and
    // read the latest with back().
    void TurnedAway(const Fault& why) override { away.push_back(why); }
    void CodeChanged(const std::string& code) override { codes.push_back(code); }

    std::vector<Fault> away;
    std::vector<std::string> codes;
};

struct GuestRecorder : Recording<GuestLinkEvents> {
    void Failed(const Fault& why) override { failed = why; }

    // Empty until the guest fails; tests wait on it and dereference it only once it is set.
    std::optional<Fault> failed;
};

const NetworkModule& Module()
{
    std::string error;
    // Throws with the loader's error text rather than returning null, so a test fails saying why
    // the module is missing.
    const NetworkModule* module = NetworkModule::Get(error);
    if (module == nullptr) {
        throw std::runtime_error("the network module did not load: " + error);
    }
    return *module;
}

// A guest that went as far as it could: open, or failed.
struct Guest {
    GuestRecorder events;
    std::unique_ptr<GuestLink> link;
};

// Returns the guest whatever happened, even if the wait ran out, leaving each caller to check
// opened or failed.
std::unique_ptr<Guest> Join(std::uint16_t port, const std::string& code)
{
    auto guest = std::make_unique<Guest>();
    guest->link = Module().MakeGuest(guest->events, Program);
    guest->link->Connect("127.0.0.1", port, code);
    // Either outcome ends the wait: a right code shows up in opened, a refusal or unreachable host
    // in failed.
    WaitFor([&] { return !guest->events.opened.empty() || guest->events.failed; });
    return guest;
}

// A socket that writes what the test says and reads the host's frames.
struct RawClient {
    explicit RawClient(std::uint16_t port)
    {
        // Each read takes all bytes available and feeds them to the reader, which appends every
        // message it decodes to heard.
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
            const QByteArray bytes = socket.readAll();
            reader.Feed(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                  static_cast<std::size_t>(bytes.size())),
                        heard);
        });
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
    void Write(const Bytes& bytes)
    {
        socket.write(reinterpret_cast<const char*>(bytes.data()),
                     static_cast<qint64>(bytes.size()));
    }
    // True once any message of this kind has been decoded from the host, whatever came before it.
    bool Heard(MessageKind kind) const
    {
        return std::any_of(heard.begin(), heard.end(),
                           [kind](const Message& m) { return m.kind == kind; });
    }

    QTcpSocket socket;
    FrameReader reader;
    std::vector<Message> heard;
};

Bytes Frame(const Message& message)
{
    return EncodeFrame(message);
}

// The code with its first character replaced by another of the alphabet.
std::string Wrong(std::string code)
{
    // Swaps the first character between '7' and '8', both in the code alphabet, so the result
    // always differs from the code: "7KQM4D" gives "8KQM4D", any other first character gives '7'.
    code[0] = code[0] == '7' ? '8' : '7';
    return code;
}

class Hosting : public testing::Test {
protected:
    void SetUp() override
    {
        // The host is made before listening; port 0 lets the system choose a free port, read back
        // below for guests to connect to.
        host = Module().MakeHost(events, Program);
        std::string error;
        // ASSERT inside SetUp ends the test before it runs if the host cannot listen.
        ASSERT_TRUE(host->Listen(0, error)) << error;
        port = host->Port();
    }

    HostRecorder events;
    std::unique_ptr<HostLink> host;
    std::uint16_t port = 0;
};

TEST_F(Hosting, TheRightCodeOpensBothLinksAndFramesFlowBothWaysInOrder)
{
    // Typed as a player might: lower case, a space for the dash.
    std::string typed = host->Code();
    // Lowercases the shown code and turns its dash into a space, so the host must read the code as
    // a player might type it, for example "7KQ-M4D" becoming "7kq m4d".
    std::transform(typed.begin(), typed.end(), typed.begin(), [](char c) {
        return c == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    const auto guest = Join(port, typed);
    // The detail is read only when the assertion fails, which is exactly when failed holds a
    // value.
    ASSERT_FALSE(guest->events.failed) << guest->events.failed->detail;
    ASSERT_TRUE(WaitFor([&] { return events.opened.size() == 1; }));
    const LinkId link = events.opened[0];
    // The guest's single link is numbered 1, which the guest's Send and Close below rely on.
    EXPECT_EQ(guest->events.opened, std::vector<LinkId>{1});

    // Bursts of whole frames, many at once, each way.
    Bytes toHost;
    Bytes toGuest;
    // All 400 frames each way are sent before anything waits, so many frames queue on the link at
    // once; the 500-character history texts make the host's side far larger than the moves.
    for (int i = 0; i < 400; ++i) {
        const Bytes up = Frame({MessageKind::Move, {i, 1 + i % 4}, {}});
        const Bytes down =
            Frame({MessageKind::AddHistory, {}, std::string(500, static_cast<char>('a' + i % 26))});
        guest->link->Send(1, up);
        host->Send(link, down);
        toHost.insert(toHost.end(), up.begin(), up.end());
        toGuest.insert(toGuest.end(), down.begin(), down.end());
    }
    // Waits for at least the bytes sent, then compares exactly, so extra, missing or reordered
    // bytes show up as a mismatch rather than as a timeout.
    ASSERT_TRUE(WaitFor([&] {
        return events.received[link].size() >= toHost.size() &&
               guest->events.received[1].size() >= toGuest.size();
    }));
    EXPECT_EQ(events.received[link], toHost);
    EXPECT_EQ(guest->events.received[1], toGuest);
    EXPECT_TRUE(events.away.empty());
    // A right code spends none of the host's guesses, so the code is never replaced here.
    EXPECT_TRUE(events.codes.empty());

    // The guest closes after its last frame: the host reads that frame, then the close.
    const Bytes last = Frame({MessageKind::Stop, {7}, {}});
    guest->link->Send(1, last);
    guest->link->Close(1);
    ASSERT_TRUE(WaitFor([&] { return events.closed.size() == 1; }));
    // Compares the last frame with the tail of everything the host received, read backwards,
    // proving the frame sent just before Close arrived before the close did.
    EXPECT_TRUE(std::equal(last.rbegin(), last.rend(), events.received[link].rbegin()));
    EXPECT_TRUE(guest->events.closed.empty());  // not for a link the guest closed itself
}

TEST_F(Hosting, TheHostClosingALinkEndsItOnTheGuest)
{
    const auto guest = Join(port, host->Code());
    ASSERT_TRUE(WaitFor([&] { return events.opened.size() == 1; }));
    host->Close(events.opened[0]);
    // The host closing the link reaches the guest as a Closed for its link 1, while the host
    // reports no Closed for a link it closed itself.
    EXPECT_TRUE(WaitFor([&] { return guest->events.closed == std::vector<LinkId>{1}; }));
    EXPECT_TRUE(events.closed.empty());
}

TEST_F(Hosting, WrongCodesAreRefusedOnBothSidesAndTheThirdReplacesTheCode)
{
    const std::string first = host->Code();
    // Each pass is a fresh guest with a wrong code: the guest fails WrongCode, the host records
    // one more refusal, and only the last allowed guess replaces the code.
    for (int guess = 1; guess <= HostLink::WrongCodesPerCode; ++guess) {
        const auto guest = Join(port, Wrong(first));
        ASSERT_TRUE(guest->events.failed);
        EXPECT_EQ(guest->events.failed->reason, Reason::WrongCode) << guest->events.failed->detail;
        ASSERT_TRUE(WaitFor([&] { return events.away.size() == static_cast<std::size_t>(guess); }));
        EXPECT_EQ(events.away.back().reason, Reason::WrongCode) << events.away.back().detail;
        EXPECT_EQ(events.codes.size(), guess < HostLink::WrongCodesPerCode ? 0u : 1u);
    }
    EXPECT_TRUE(events.opened.empty());
    // The one code change recorded is the code the host now shows, so listeners get the new code
    // rather than the old one.
    ASSERT_EQ(events.codes, std::vector<std::string>{host->Code()});
    EXPECT_NE(host->Code(), first);

    // Once replaced, the first code is refused like any other wrong code, while the new one opens
    // a link.
    EXPECT_EQ(Join(port, first)->events.failed->reason, Reason::WrongCode);
    const auto guest = Join(port, host->Code());
    EXPECT_EQ(guest->events.opened, std::vector<LinkId>{1});
}

TEST_F(Hosting, ARightCodeGivesItsGuessBack)
{
    const std::string code = host->Code();
    // One guess short of the limit, so a single further wrong code decides whether the right join
    // below reset the count or only returned its own guess.
    for (int i = 0; i < HostLink::WrongCodesPerCode - 1; ++i) {
        ASSERT_TRUE(Join(port, Wrong(code))->events.failed);
    }
    const auto guest = Join(port, code);
    EXPECT_EQ(guest->events.opened, std::vector<LinkId>{1});
    ASSERT_TRUE(WaitFor([&] { return events.opened.size() == 1; }));
    EXPECT_TRUE(events.codes.empty());
    EXPECT_EQ(host->Code(), code);
    // The third wrong code is the third spent.
    ASSERT_TRUE(Join(port, Wrong(code))->events.failed);
    EXPECT_EQ(events.codes, std::vector<std::string>{host->Code()});
}

TEST_F(Hosting, AnotherProtocolVersionIsTurnedAwayNamingBothVersions)
{
    RawClient other(port);
    // A stranger speaking the next protocol version, with its own program text.
    other.Write(Frame({MessageKind::Hello, {ProtocolVersion + 1}, "9.0"}));
    ASSERT_TRUE(WaitFor([&] { return other.Heard(MessageKind::Closing) && !events.away.empty(); }));
    ASSERT_GE(other.heard.size(), 2u);
    // The host greets with its own Hello before it reads the stranger's, so its Hello is the first
    // frame heard.
    EXPECT_EQ(other.heard[0], (Message{MessageKind::Hello, {ProtocolVersion}, Program}));
    const Message& closing = other.heard[1];
    EXPECT_EQ(closing.numbers[0], static_cast<std::int64_t>(Reason::VersionMismatch));
    // Host's versions first and guest's second; the guest-side test below builds the detail in the
    // same order, with the sides swapped.
    const std::string both = MismatchDetail(ProtocolVersion, Program, ProtocolVersion + 1, "9.0");
    EXPECT_EQ(closing.text, both);
    EXPECT_EQ(events.away[0].reason, Reason::VersionMismatch);
    // The host's own report holds the same text as the Closing sent, possibly within a longer
    // detail.
    EXPECT_NE(events.away[0].detail.find(both), std::string::npos) << events.away[0].detail;
}

TEST(Guesting, AHostOfAnotherProtocolVersionFailsNamingBothVersions)
{
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost));
    std::vector<Message> heard;
    FrameReader reader;
    QObject::connect(&other, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = other.nextPendingConnection();
        const Bytes hello = Frame({MessageKind::Hello, {ProtocolVersion + 1}, "9.0"});
        socket->write(reinterpret_cast<const char*>(hello.data()),
                      static_cast<qint64>(hello.size()));
        // The reader and message list live on this test's stack and outlive every wait below,
        // which the captures by reference require.
        QObject::connect(socket, &QTcpSocket::readyRead, [socket, &reader, &heard] {
            const QByteArray bytes = socket->readAll();
            reader.Feed(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                  static_cast<std::size_t>(bytes.size())),
                        heard);
        });
    });
    GuestRecorder events;
    const auto guest = Module().MakeGuest(events, Program);
    // Any code serves here, since the version mismatch ends the join before a code is used.
    guest->Connect("127.0.0.1", other.serverPort(), "7KQ-M4D");
    // The guest answers with its own Hello and then a Closing, so two messages are awaited along
    // with the failure.
    ASSERT_TRUE(WaitFor([&] { return events.failed && heard.size() >= 2; }));
    const std::string both = MismatchDetail(ProtocolVersion + 1, "9.0", ProtocolVersion, Program);
    EXPECT_EQ(events.failed->reason, Reason::VersionMismatch);
    EXPECT_EQ(events.failed->detail, both);
    EXPECT_EQ(heard[0], (Message{MessageKind::Hello, {ProtocolVersion}, Program}));
    EXPECT_EQ(heard[1].kind, MessageKind::Closing);
}

TEST(Guesting, AHostThatIsNotThereFailsAsUnreachableNamingWhere)
{
    QTcpServer gone;
    // Listening and then closing yields a loopback port that nothing listens on.
    ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
    const std::uint16_t port = gone.serverPort();
    gone.close();
    GuestRecorder events;
    const auto guest = Module().MakeGuest(events, Program);
    guest->Connect("127.0.0.1", port, "7KQ-M4D");
    ASSERT_TRUE(WaitFor([&] { return events.failed.has_value(); }));
    EXPECT_EQ(events.failed->reason, Reason::Unreachable);
    EXPECT_NE(events.failed->detail.find("127.0.0.1 port " + std::to_string(port)),
              std::string::npos)
        << events.failed->detail;
}

// A connection's raw bytes, whether to hang up after sending them, and the reason the host must
// give when turning it away.
struct Stranger {
    const char* what;
    Bytes bytes;
    bool thenClose;
    Reason reason;
};

// A key answer of the right size: A = 0 would fix the key whatever the code.
const std::string ZeroKey(KeyValueBytes, '\0');
// A Hello of this protocol version with an arbitrary program text, which the strangers below get
// past before reaching their own fault.
const Bytes Hello = Frame({MessageKind::Hello, {ProtocolVersion}, "x"});

TEST_F(Hosting, StrangersAreTurnedAwayAndAProperGuestStillJoins)
{
    // A key answer of the right size whose bytes are all nonzero, unlike ZeroKey.
    const Bytes answer = Frame({MessageKind::KeyAnswer, {}, std::string(KeyValueBytes, '\x05')});
    const Stranger strangers[] = {
        {"garbage", {0, 2, 99, 1}, false, Reason::UnknownMessage},
        {"an oversized length", {0xFF, 0xFF, 1}, false, Reason::Oversized},
        {"a frame cut short", Bytes(Hello.begin(), Hello.end() - 1), true, Reason::Malformed},
        {"a key answer before Hello", answer, false, Reason::OutOfPlace},
        {"a key answer of zero", Concat({Hello, Frame({MessageKind::KeyAnswer, {}, ZeroKey})}),
         false, Reason::OutOfRange},
        {"a byte after the key answer", Concat({Hello, answer, {0}}), false, Reason::Malformed},
        {"nothing at all", {}, false, Reason::TooSlow},
    };
    for (const Stranger& stranger : strangers) {
        // Cleared for each stranger so the first refusal recorded is this stranger's.
        events.away.clear();
        RawClient client(port);
        client.Write(stranger.bytes);
        // The cut frame must leave in full before the hang-up, so the host sees the stream end
        // partway through a frame.
        if (stranger.thenClose) {
            ASSERT_TRUE(WaitFor([&] { return client.socket.bytesToWrite() == 0; }));
            client.socket.disconnectFromHost();
        }
        // For "nothing at all" this wait depends on the host timing the connection out within
        // WaitFor's limit.
        ASSERT_TRUE(WaitFor([&] { return !events.away.empty(); })) << stranger.what;
        EXPECT_EQ(events.away[0].reason, stranger.reason)
            << stranger.what << ": " << events.away[0].detail;
    }
    // No stranger spends a guess of the code, and afterwards a guest with the right code still
    // opens a link.
    EXPECT_TRUE(events.codes.empty());
    EXPECT_EQ(Join(port, host->Code())->events.opened, std::vector<LinkId>{1});
}

TEST_F(Hosting, MoreConnectionsJoiningAtOnceThanTheLimitAreRefusedAsBusy)
{
    std::vector<std::unique_ptr<RawClient>> silent;
    // Four connections that never finish the handshake; each is awaited until the host greets it,
    // so all four are taken before the next arrives.
    for (int i = 0; i < 4; ++i) {
        silent.push_back(std::make_unique<RawClient>(port));
        // The host greets each connection it took.
        ASSERT_TRUE(WaitFor([&] { return silent.back()->Heard(MessageKind::Hello); }));
    }
    RawClient more(port);
    // The fifth connection is refused with a Closing whose first number is Busy, and the host
    // records it once.
    ASSERT_TRUE(WaitFor([&] { return more.Heard(MessageKind::Closing); }));
    EXPECT_EQ(more.heard.back().numbers[0], static_cast<std::int64_t>(Reason::Busy));
    ASSERT_EQ(events.away.size(), 1u);
    EXPECT_EQ(events.away[0].reason, Reason::Busy);

    GuestRecorder refused;
    const auto guest = Module().MakeGuest(refused, Program);
    // Even a guest with the right code is refused as Busy while the four silent connections remain
    // open.
    guest->Connect("127.0.0.1", port, host->Code());
    ASSERT_TRUE(WaitFor([&] { return refused.failed.has_value(); }));
    EXPECT_EQ(refused.failed->reason, Reason::Busy) << refused.failed->detail;
}

TEST_F(Hosting, TheHostsAddressesLeaveOutLoopback)
{
    // Whatever interfaces the machine has, no loopback address is offered for guests to connect
    // to.
    for (const std::string& address : host->Addresses()) {
        EXPECT_NE(address, "127.0.0.1");
        EXPECT_NE(address, "::1");
    }
}

}  // namespace
}  // namespace brawl
