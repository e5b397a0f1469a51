#include "network/link/Connection.h"

#include "protocol/Wire.h"

#include <QHostAddress>
#include <QPointer>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslPreSharedKeyAuthenticator>
#include <QSslSocket>

#include <span>

namespace brawl {
namespace {

// How long an ended connection may take to write what it was sent last (a Closing, the game's
// last frames) before it is cut.
constexpr std::chrono::seconds Linger{5};

// The identity a guest names in the TLS handshake: there is one key and no user to pick it by.
constexpr char PskIdentity[] = "brawlQuasar";

// The cipher suites offered, best first: TLS 1.2 with a pre-shared key and authenticated
// encryption only; the ephemeral key exchanges first, though the pre-shared key is itself new
// for every connection.
constexpr const char* PskSuites[] = {
    "ECDHE-PSK-CHACHA20-POLY1305", "DHE-PSK-AES256-GCM-SHA384", "DHE-PSK-CHACHA20-POLY1305",
    "DHE-PSK-AES128-GCM-SHA256",   "PSK-AES256-GCM-SHA384",     "PSK-CHACHA20-POLY1305",
    "PSK-AES128-GCM-SHA256",
};

QList<QSslCipher> PskCiphers()
{
    const QList<QSslCipher> supported = QSslConfiguration::supportedCiphers();
    QList<QSslCipher> chosen;
    for (const char* name : PskSuites) {
        for (const QSslCipher& cipher : supported) {
            if (cipher.name() == QLatin1String(name) && cipher.protocol() == QSsl::TlsV1_2) {
                chosen.append(cipher);
                break;
            }
        }
    }
    return chosen;
}

std::string Text(const QString& text)
{
    return text.toUtf8().toStdString();
}

}  // namespace

Connection::Connection(Role role, QSslSocket* socket, const std::string& waitingFor,
                       QObject* parent)
    : QObject(parent),
      role_(role),
      socket_(socket),
      waitingFor_(waitingFor)
{
    socket_->setParent(this);
    // The socket forgets its peer once it is disconnected, when a refusal still names it.
    NotePeer();
    connect(socket_, &QAbstractSocket::connected, this, &Connection::NotePeer);
    connect(socket_, &QSslSocket::readyRead, this, [this] {
        if (phase_ == Phase::Clear) {
            ReadClear();
        } else if (phase_ == Phase::Open) {
            emit received(socket_->readAll());
        }
    });
    connect(socket_, &QAbstractSocket::errorOccurred, this, &Connection::SocketEnded);
    connect(socket_, &QAbstractSocket::disconnected, this, &Connection::SocketEnded);
    connect(socket_, &QSslSocket::encrypted, this, [this] {
        phase_ = Phase::Open;
        deadline_.stop();
        const QPointer<Connection> self(this);
        emit opened();
        // Game bytes that came with the handshake's last record are read now.
        if (self && phase_ == Phase::Open && socket_->bytesAvailable() > 0) {
            emit received(socket_->readAll());
        }
    });
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        Fail({Reason::TooSlow, "no answer within " + std::to_string(Deadline.count()) +
                                   " s while waiting for " + waitingFor_});
    });
    deadline_.start(Deadline);
}

Connection::~Connection()
{
    // The socket, deleted after this, must call nothing of a connection being destroyed.
    disconnect(socket_, nullptr, this, nullptr);
}

std::string Connection::Peer() const
{
    return peer_;
}

void Connection::NotePeer()
{
    const QHostAddress address = socket_->peerAddress();
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    peer_ = Text(mapped ? QHostAddress(v4).toString() : address.toString());
}

bool Connection::IsOpen() const
{
    return phase_ == Phase::Open;
}

void Connection::Say(const Message& message)
{
    const auto frame = EncodeFrame(message);
    socket_->write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
}

void Connection::Await(const std::string& step)
{
    waitingFor_ = step;
}

void Connection::Secure(const KeyExchange::Key& key)
{
    const QList<QSslCipher> ciphers = PskCiphers();
    if (ciphers.isEmpty()) {
        Fail({Reason::NoEncryption,
              "this computer's TLS library offers no TLS 1.2 cipher suite with a pre-shared key"});
        return;
    }
    phase_ = Phase::Securing;
    waitingFor_ = "the encrypted connection";
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setProtocol(QSsl::TlsV1_2);
    config.setCiphers(ciphers);
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    config.setCaCertificates({});
    if (role_ == Role::Host) {
        config.setPreSharedKeyIdentityHint(QByteArray(PskIdentity));
    }
    socket_->setSslConfiguration(config);
    const QByteArray secret(reinterpret_cast<const char*>(key.data()),
                            static_cast<qsizetype>(key.size()));
    connect(socket_, &QSslSocket::preSharedKeyAuthenticationRequired, this,
            [secret](QSslPreSharedKeyAuthenticator* authenticator) {
                authenticator->setIdentity(QByteArray(PskIdentity));
                authenticator->setPreSharedKey(secret);
            });
    if (role_ == Role::Host) {
        socket_->startServerEncryption();
    } else {
        socket_->startClientEncryption();
    }
}

void Connection::Write(const std::vector<std::uint8_t>& bytes)
{
    if (phase_ == Phase::Open) {
        socket_->write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<qint64>(bytes.size()));
    }
}

void Connection::Refuse(const Fault& why)
{
    Say({MessageKind::Closing,
         {static_cast<std::int64_t>(why.reason)},
         CutUtf8(why.detail, MaxDetailText)});
    End();
}

void Connection::End()
{
    if (phase_ != Phase::Ended) {
        Shut(false);
    }
}

void Connection::Shut(bool abort)
{
    phase_ = Phase::Ended;
    deadline_.stop();
    // First of all, so that the socket's own signals from here on (an abort's among them) no
    // longer reach the connection.
    disconnect(socket_, nullptr, this, nullptr);
    if (abort) {
        socket_->abort();
        deleteLater();
        return;
    }
    connect(socket_, &QAbstractSocket::disconnected, this, &QObject::deleteLater);
    QTimer::singleShot(Linger, this, [this] {
        socket_->abort();
        deleteLater();
    });
    socket_->disconnectFromHost();
    if (socket_->state() == QAbstractSocket::UnconnectedState) {
        deleteLater();
    }
}

void Connection::ReadClear()
{
    const QByteArray bytes = socket_->readAll();
    std::vector<Message> messages;
    const auto fault = reader_.Feed(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                              static_cast<std::size_t>(bytes.size())),
                                    messages);
    // The other side's last clear frame: TLS starts right after it, so nothing may follow it
    // in the clear, and nothing read in the clear is ever left for TLS to miss.
    const MessageKind last = role_ == Role::Host ? MessageKind::KeyAnswer : MessageKind::Ready;
    const QPointer<Connection> self(this);
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (messages[i].kind == last && (i + 1 < messages.size() || reader_.MidFrame() || fault)) {
            Fail({Reason::Malformed, std::string("bytes after ") + RuleOf(last).name +
                                         ", before the encrypted connection"});
            return;
        }
        emit heard(messages[i]);
        if (!self || phase_ != Phase::Clear) {
            return;
        }
    }
    if (fault) {
        Fail(*fault);
    }
}

void Connection::Fail(const Fault& why)
{
    if (phase_ == Phase::Ended) {
        return;
    }
    // In the clear the other side can still read why; in TLS a clear frame would be noise.
    if (phase_ == Phase::Clear && socket_->state() == QAbstractSocket::ConnectedState) {
        Refuse(why);
    } else {
        Shut(true);
    }
    emit ended(why);
}

void Connection::SocketEnded()
{
    switch (phase_) {
    case Phase::Clear:
        Fail(reader_.MidFrame()
                 ? Fault{Reason::Malformed, "the connection closed in the middle of a frame"}
                 : Fault{Reason::LinkLost, "the connection closed while waiting for " +
                                               waitingFor_ + ": " + Text(socket_->errorString())});
        break;
    case Phase::Securing:
        Fail({Reason::WrongCode, "the join code did not match"});
        break;
    case Phase::Open:
        Fail({Reason::LinkLost, Text(socket_->errorString())});
        break;
    case Phase::Ended:
        break;
    }
}

}  // namespace brawl
