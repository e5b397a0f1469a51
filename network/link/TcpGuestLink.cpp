/*
 * Joins a host for a guest. Connect finds the host's addresses, TryNext dials them one at a time
 * while the connectDeadline_ timer runs, and Connected hands the connected socket to a Connection.
 * Heard then moves step_ through Hello, Offer, Ready and Securing, and the Connection's opened
 * signal makes it Open. Every way of giving up goes through Fail, which stops the timer, drops the
 * socket or connection and only then calls events_.Failed.
 */
#include "network/link/TcpGuestLink.h"

#include "network/link/Connection.h"
#include "network/link/JoinCode.h"

#include <QHostInfo>
#include <QSslSocket>

namespace brawl {
namespace {

std::string Text(const QString& text)
{
    return text.toUtf8().toStdString();
}

}  // namespace

TcpGuestLink::TcpGuestLink(GuestLinkEvents& events, std::string program)
    : events_(events),
      program_(std::move(program))
{
    // One single-shot deadline covers the name lookup and every address tried; Connected stops it,
    // so it does not run during the handshake.
    connectDeadline_.setSingleShot(true);
    connect(&connectDeadline_, &QTimer::timeout, this, [this] {
        Fail({Reason::Unreachable, "the host did not answer at " + Where()});
    });
}

// Cuts the dialling socket's signals first: it is a child of this object and is deleted later, in
// ~QObject, when TcpGuestLink's own part is already gone.
TcpGuestLink::~TcpGuestLink()
{
    if (socket_ != nullptr) {
        disconnect(socket_, nullptr, this, nullptr);
    }
}

void TcpGuestLink::Connect(const std::string& host, std::uint16_t port, const std::string& code)
{
    host_ = host;
    port_ = port;
    // The typed code is brought to JoinCode's canonical form once, before any key exchange uses
    // it.
    code_ = JoinCode::Canonical(code);
    if (!QSslSocket::supportsSsl()) {
        // Reported from a zero-delay timer so that Failed arrives from the event loop, not from
        // inside Connect; the deadline is not started in this case.
        QTimer::singleShot(0, this, [this] {
            Fail({Reason::NoEncryption, "this computer's TLS library (OpenSSL) could not be "
                                        "loaded, and a network game needs it to encrypt"});
        });
        return;
    }
    connectDeadline_.start(ConnectDeadline);
    QHostAddress address;
    // A literal address skips the resolver; TryNext is deferred so that it, and any failure it
    // reports, runs from the event loop.
    if (address.setAddress(QString::fromStdString(host))) {
        addresses_ = {address};
        QTimer::singleShot(0, this, &TcpGuestLink::TryNext);
        return;
    }
    QHostInfo::lookupHost(QString::fromStdString(host), this,
                          [this](const QHostInfo& info) { Resolved(info); });
}

void TcpGuestLink::Send(LinkId link, const std::vector<std::uint8_t>& frame)
{
    // Frames given before the link opens or after it is closed are dropped without a word.
    if (link == TheLink && connection_ != nullptr && step_ == Step::Open) {
        connection_->Write(frame);
    }
}

void TcpGuestLink::Close(LinkId link)
{
    // Only an open link can be closed by the game; while joining, this does nothing.
    if (link == TheLink && connection_ != nullptr && step_ == Step::Open) {
        connection_->End();
        connection_ = nullptr;
    }
}

void TcpGuestLink::Resolved(const QHostInfo& info)
{
    // The lookup may finish after the deadline fired or after Fail stopped the timer; Failed was
    // already reported then, so the result is ignored.
    if (!connectDeadline_.isActive()) {
        return;
    }
    addresses_ = info.addresses();
    if (info.error() != QHostInfo::NoError || addresses_.isEmpty()) {
        Fail({Reason::Unreachable, "no computer named " + host_ + " was found"});
        return;
    }
    TryNext();
}

void TcpGuestLink::TryNext()
{
    // The same guard: after a timeout or a successful connect, a pending TryNext does nothing.
    if (!connectDeadline_.isActive()) {
        return;
    }
    // When no address is left, the error kept by ConnectFailed for the last address tried is the
    // one reported.
    if (addresses_.isEmpty()) {
        Fail({Reason::Unreachable, lastError_});
        return;
    }
    socket_ = new QSslSocket(this);
    connect(socket_, &QAbstractSocket::connected, this, &TcpGuestLink::Connected);
    connect(socket_, &QAbstractSocket::errorOccurred, this, &TcpGuestLink::ConnectFailed);
    socket_->connectToHost(addresses_.takeFirst(), port_);
}

void TcpGuestLink::Connected()
{
    connectDeadline_.stop();
    // The socket's own signals are cut and socket_ cleared, so a later Fail or the destructor no
    // longer acts on a socket the Connection now works through.
    disconnect(socket_, nullptr, this, nullptr);
    connection_ = new Connection(Connection::Role::Guest, socket_, "the host's Hello", this);
    socket_ = nullptr;
    connect(connection_, &Connection::heard, this, &TcpGuestLink::Heard);
    // step_ becomes Open only here, after TLS; that is what lets Send and Close act and makes
    // Ended report Closed rather than Failed.
    connect(connection_, &Connection::opened, this, [this] {
        step_ = Step::Open;
        events_.Opened(TheLink);
    });
    connect(connection_, &Connection::received, this, [this](const QByteArray& bytes) {
        // The span points into the QByteArray only for the length of the call; a handler that
        // keeps the bytes must copy them.
        events_.Received(TheLink, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                            static_cast<std::size_t>(bytes.size())));
    });
    connect(connection_, &Connection::ended, this, &TcpGuestLink::Ended);
    connection_->Say({MessageKind::Hello, {ProtocolVersion}, program_});
}

void TcpGuestLink::ConnectFailed()
{
    lastError_ =
        socket_->error() == QAbstractSocket::ConnectionRefusedError
            ? "the host refused the connection at " + Where() + ": is a game hosted on that port?"
            : "could not reach the host at " + Where() + ": " + Text(socket_->errorString());
    // Disconnected before deleteLater because this runs inside the socket's own errorOccurred
    // callback, where the socket must not be destroyed.
    disconnect(socket_, nullptr, this, nullptr);
    socket_->deleteLater();
    socket_ = nullptr;
    TryNext();
}

void TcpGuestLink::Heard(const Message& message)
{
    // A Closing from the host ends joining at any step, with the host's reason and text.
    if (message.kind == MessageKind::Closing) {
        Fail({static_cast<Reason>(message.numbers[0]), message.text});
        return;
    }
    if (step_ == Step::Hello && message.kind == MessageKind::Hello) {
        // The mismatch detail names the host's version and program first, then this side's; the
        // host is told through Refuse before Failed is reported.
        if (message.numbers[0] != ProtocolVersion) {
            const Fault mismatch{
                Reason::VersionMismatch,
                MismatchDetail(message.numbers[0], message.text, ProtocolVersion, program_)};
            connection_->Refuse(mismatch);
            Fail(mismatch);
            return;
        }
        step_ = Step::Offer;
        connection_->Await("the host's key offer");
        return;
    }
    if (step_ == Step::Offer && message.kind == MessageKind::KeyOffer) {
        auto answer = KeyExchange::Respond(code_, message.text);
        // An empty answer means the offer cannot be combined with the code; the key is kept for
        // TLS and the answer's bytes are sent.
        if (!answer) {
            const Fault bad{Reason::OutOfRange, "the host's key offer cannot be used"};
            connection_->Refuse(bad);
            Fail(bad);
            return;
        }
        key_ = std::move(answer->key);
        step_ = Step::Ready;
        connection_->Say({MessageKind::KeyAnswer, {}, answer->bytes});
        connection_->Await("the host's Ready");
        return;
    }
    if (step_ == Step::Ready && message.kind == MessageKind::Ready) {
        step_ = Step::Securing;
        connection_->Secure(key_);
        return;
    }
    // Any other message, such as a Ready while the key offer is still awaited, is refused as out
    // of place.
    const Fault out{Reason::OutOfPlace,
                    std::string(RuleOf(message.kind).name) + " out of place while joining"};
    connection_->Refuse(out);
    Fail(out);
}

void TcpGuestLink::Ended(const Fault& why)
{
    // Forgotten first so that Fail does not end the connection a second time.
    connection_ = nullptr;
    if (step_ == Step::Open) {
        events_.Closed(TheLink);
    } else if (why.reason == Reason::WrongCode) {
        Fail({why.reason, "wrong join code: the host did not accept it"});
    } else {
        Fail(why);
    }
}

// The timer stops first so that no timeout follows, and a still-dialling socket is aborted and
// deleted later, because Fail may run inside that socket's callback.
void TcpGuestLink::Fail(const Fault& why)
{
    connectDeadline_.stop();
    if (socket_ != nullptr) {
        disconnect(socket_, nullptr, this, nullptr);
        socket_->abort();
        socket_->deleteLater();
        socket_ = nullptr;
    }
    if (connection_ != nullptr) {
        connection_->End();
        connection_ = nullptr;
    }
    events_.Failed(why);
}

std::string TcpGuestLink::Where() const
{
    return host_ + " port " + std::to_string(port_);
}

}  // namespace brawl
