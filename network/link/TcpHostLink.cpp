/*
 * Accepts guests for a host. QTcpServer hands each new socket to incomingConnection, which wraps
 * it in a Connection, files it in guests_ under a fresh LinkId and sends Hello. Heard and Answered
 * then move each Guest through Hello, Answer and Securing, and Opened marks it Open. The join code
 * shares state with codeGeneration_ and spentGuesses_: Answered spends a guess, Opened gives it
 * back, and Ended replaces the code when a failed guess leaves the tally at WrongCodesPerCode.
 * Connections turned away go to TurnedAway with the peer appended.
 */
#include "network/link/TcpHostLink.h"

#include "network/link/Connection.h"
#include "network/link/JoinCode.h"

#include <QNetworkInterface>
#include <QSslSocket>

#include <botan/system_rng.h>

namespace brawl {
namespace {

std::string Text(const QString& text)
{
    return text.toUtf8().toStdString();
}

// How useful an address is to type on another computer, lowest first: a private or public IPv4
// address, then a global IPv6 one, then a unique local IPv6 one.
int Rank(const QHostAddress& address)
{
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        return 0;
    }
    return address.isUniqueLocalUnicast() ? 2 : 1;
}

}  // namespace

TcpHostLink::TcpHostLink(HostLinkEvents& events, std::string program)
    : events_(events),
      program_(std::move(program))
{
    // A code exists from construction, so Code works before Listen; codeGeneration_ becomes 1
    // here.
    NewCode();
}

TcpHostLink::~TcpHostLink() = default;

bool TcpHostLink::Listen(std::uint16_t port, std::string& error)
{
    // Checked before listening, so the host never accepts a connection it cannot encrypt.
    if (!QSslSocket::supportsSsl()) {
        error = "this computer's TLS library (OpenSSL) could not be loaded, and a network game "
                "needs it to encrypt";
        return false;
    }
    // With port 0, QTcpServer picks a free port, which Port then reports; serverPort gives 0 when
    // not listening.
    if (!listen(QHostAddress::Any, port)) {
        error = serverError() == QAbstractSocket::AddressInUseError
                    ? "port " + std::to_string(port) + " is in use"
                    : "cannot listen on port " + std::to_string(port) + ": " + Text(errorString());
        return false;
    }
    return true;
}

std::uint16_t TcpHostLink::Port() const
{
    return serverPort();
}

std::string TcpHostLink::Code() const
{
    return JoinCode::Shown(code_);
}

std::vector<std::string> TcpHostLink::Addresses() const
{
    std::vector<QHostAddress> found;
    // Only interfaces that are up, running and not loopback are offered.
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            // A link-local address needs its interface named to be reached: no use to type.
            if (!address.isLoopback() && !address.isLinkLocal() && !address.isMulticast()) {
                found.push_back(address);
            }
        }
    }
    // A stable sort keeps the system's order within each rank, so all IPv4 addresses come first in
    // the order found.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return Rank(a) < Rank(b); });
    std::vector<std::string> addresses;
    for (const QHostAddress& address : found) {
        addresses.push_back(Text(address.toString()));
    }
    return addresses;
}

void TcpHostLink::Send(LinkId link, const std::vector<std::uint8_t>& frame)
{
    const auto found = guests_.find(link);
    // Frames for an unknown id, or for a guest still joining, are dropped.
    if (found != guests_.end() && found->second.step == Step::Open) {
        found->second.connection->Write(frame);
    }
}

void TcpHostLink::Close(LinkId link)
{
    const auto found = guests_.find(link);
    // Erased at once, so an ended signal that comes afterwards finds no entry, and Ended reports
    // nothing for a link the game closed.
    if (found != guests_.end()) {
        found->second.connection->End();
        guests_.erase(found);
    }
}

void TcpHostLink::incomingConnection(qintptr descriptor)
{
    // If the descriptor is refused, the socket is deleted before any id is taken.
    auto* socket = new QSslSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    const LinkId id = ++lastId_;
    // The Connection is made even when busy, so the refusal reaches the guest with reason Busy.
    // The new guest is not yet counted: with MaxJoining 4 and four joining, the fifth is refused.
    auto* connection = new Connection(Connection::Role::Host, socket, "the guest's Hello", this);
    if (Joining() >= MaxJoining) {
        const Fault busy{Reason::Busy, "the host is busy: " + std::to_string(MaxJoining) +
                                           " others are joining at once; try again shortly"};
        connection->Refuse(busy);
        events_.TurnedAway({busy.reason, busy.detail + " (from " + connection->Peer() + ")"});
        return;
    }
    // No KeyExchange exists until the guest's Hello passes the version check.
    guests_.emplace(id, Guest{connection, Step::Hello, std::nullopt, 0});
    connect(connection, &Connection::heard, this,
            [this, id](const Message& message) { Heard(id, message); });
    connect(connection, &Connection::opened, this, [this, id] { Opened(id); });
    connect(connection, &Connection::received, this, [this, id](const QByteArray& bytes) {
        events_.Received(id, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                       static_cast<std::size_t>(bytes.size())));
    });
    connect(connection, &Connection::ended, this, [this, id](const Fault& why) { Ended(id, why); });
    connection->Say({MessageKind::Hello, {ProtocolVersion}, program_});
}

void TcpHostLink::Heard(LinkId id, const Message& message)
{
    // Closing from the guest turns it away with its own reason.
    Guest& guest = guests_.at(id);
    if (message.kind == MessageKind::Closing) {
        TurnAway(id, {static_cast<Reason>(message.numbers[0]), "the guest left: " + message.text});
        return;
    }
    if (guest.step == Step::Hello && message.kind == MessageKind::Hello) {
        if (message.numbers[0] != ProtocolVersion) {
            // The detail names this side's version and program first, then the guest's.
            TurnAway(id,
                     {Reason::VersionMismatch,
                      MismatchDetail(ProtocolVersion, program_, message.numbers[0], message.text)});
            return;
        }
        // The exchange takes the current code, and the code's generation is recorded, so a code
        // replaced before the answer is noticed in Answered.
        guest.exchange.emplace(code_);
        guest.codeGeneration = codeGeneration_;
        guest.step = Step::Answer;
        guest.connection->Say({MessageKind::KeyOffer, {}, guest.exchange->Offer()});
        guest.connection->Await("the guest's key answer");
        return;
    }
    if (guest.step == Step::Answer && message.kind == MessageKind::KeyAnswer) {
        Answered(id, guest, message.text);
        return;
    }
    // Any message that does not fit the guest's step, such as a second Hello, is refused.
    TurnAway(id, {Reason::OutOfPlace,
                  std::string(RuleOf(message.kind).name) + " out of place while joining"});
}

void TcpHostLink::Answered(LinkId id, Guest& guest, const std::string& answer)
{
    // Refused if the code changed since the offer, or if guesses spent and still pending on other
    // connections already reach the limit.
    if (guest.codeGeneration != codeGeneration_ || spentGuesses_ >= WrongCodesPerCode) {
        // Guesses made at once on other connections already used up this code's tries.
        TurnAway(id, {Reason::WrongCode, "the join code changed while the guest was joining"});
        return;
    }
    const auto key = guest.exchange->Finish(answer);
    // Finish gives nothing for an answer that would fix the key regardless of the code.
    if (!key) {
        TurnAway(id, {Reason::OutOfRange, "a key answer that would fix the key whatever the code"});
        return;
    }
    // Spent now, before the TLS handshake tells whether it was right, so that guesses made at
    // once on many connections count too; given back if the link opens.
    ++spentGuesses_;
    guest.step = Step::Securing;
    // Ready goes out in the clear before this side starts TLS, because the guest begins TLS on
    // hearing it.
    guest.connection->Say({MessageKind::Ready, {}, {}});
    guest.connection->Secure(*key);
}

void TcpHostLink::Opened(LinkId id)
{
    Guest& guest = guests_.at(id);
    guest.step = Step::Open;
    guest.exchange.reset();
    // Given back only against the code it was spent on: NewCode reset the tally to 0, so taking
    // one off after a change would push it below 0.
    if (guest.codeGeneration == codeGeneration_) {
        --spentGuesses_;
    }
    events_.Opened(id);
}

void TcpHostLink::Ended(LinkId id, const Fault& why)
{
    const auto found = guests_.find(id);
    // No entry: the game closed the link, or TurnAway already reported it.
    if (found == guests_.end()) {
        return;
    }
    const Step step = found->second.step;
    // Only a connection in Securing spent a guess; ending there without opening leaves that guess
    // spent, counted as failed.
    const bool guessedThisCode =
        step == Step::Securing && found->second.codeGeneration == codeGeneration_;
    // Read before the erase, which drops the Guest that holds the connection.
    const std::string peer = found->second.connection->Peer();
    guests_.erase(found);
    if (step == Step::Open) {
        events_.Closed(id);
        return;
    }
    const bool changeCode = guessedThisCode && spentGuesses_ >= WrongCodesPerCode;
    if (changeCode) {
        // The new code is made before TurnedAway is reported, and CodeChanged comes after it with
        // the new shown code.
        NewCode();
    }
    events_.TurnedAway({why.reason, why.detail + " (from " + peer + ")"});
    if (changeCode) {
        events_.CodeChanged(Code());
    }
}

void TcpHostLink::TurnAway(LinkId id, const Fault& why)
{
    // The id must be present; both callers reach it only for an id found in guests_.
    const auto found = guests_.find(id);
    const std::string peer = found->second.connection->Peer();
    found->second.connection->Refuse(why);
    guests_.erase(found);
    events_.TurnedAway({why.reason, why.detail + " (from " + peer + ")"});
}

// Counts guests in Hello, Answer or Securing.
std::size_t TcpHostLink::Joining() const
{
    return static_cast<std::size_t>(
        std::count_if(guests_.begin(), guests_.end(),
                      [](const auto& entry) { return entry.second.step != Step::Open; }));
}

void TcpHostLink::NewCode()
{
    // Each new code comes from the system's random source. Raising the generation makes offers
    // taken from the old code fail in Answered and keeps Securing ones from giving back or
    // triggering anything; the tally starts again at 0.
    Botan::System_RNG random;
    code_ = JoinCode::Make(random);
    ++codeGeneration_;
    spentGuesses_ = 0;
}

}  // namespace brawl
