#pragma once

#include "network/link/KeyExchange.h"
#include "protocol/FrameReader.h"
#include "protocol/Message.h"
#include "protocol/Reason.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <string>

class QSslSocket;

namespace brawl {

// One TCP connection of a network game, host's or guest's, through its steps: frames in the
// clear (read by a FrameReader only) until the join code's key exchange is done, then TLS 1.2
// with a pre-shared key from that exchange, then the game's bytes. The owner drives the steps
// from what the connection heard; the connection keeps the rules every step shares: the
// deadline, the end of the clear phase, and turning its socket's failures into faults.
//
// Signals come from the socket's callbacks; after `ended`, or after End, none comes again.
class Connection : public QObject {
    Q_OBJECT

public:
    enum class Role {
        Host,
        Guest
    };
    // How long joining may take, from the connection's start to its encrypted link.
    static constexpr std::chrono::seconds Deadline{10};

    // Takes over `socket`, connected. `waitingFor` names the first step, for the deadline's
    // fault ("the guest's Hello").
    Connection(Role role, QSslSocket* socket, const std::string& waitingFor, QObject* parent);
    ~Connection() override;

    // The other side's address, as a player reads it; still known once the socket has closed.
    std::string Peer() const;
    bool IsOpen() const;

    // Sends `message` in the clear.
    void Say(const Message& message);
    // The next step the connection waits for, for the deadline's fault.
    void Await(const std::string& step);
    // Starts TLS with `key`, as the server on the host. The other side's last clear frame must
    // have been the last bytes it sent before it.
    void Secure(const KeyExchange::Key& key);
    // Writes the game's bytes on the open link.
    void Write(const std::vector<std::uint8_t>& bytes);
    // Tells the other side why with a Closing in the clear, then ends.
    void Refuse(const Fault& why);
    // Ends the connection once what was written has gone out, quietly: no signal comes from it
    // again, and it deletes itself.
    void End();

signals:
    // A message in the clear, before Secure.
    void heard(const brawl::Message& message);
    // The TLS handshake succeeded: the link is open.
    void opened();
    // The game's bytes on the open link, in order.
    void received(const QByteArray& bytes);
    // The connection ended by itself, or the other side's doing, and why; on an open link, the
    // reason is LinkLost.
    void ended(const brawl::Fault& why);

private:
    enum class Phase {
        Clear,
        Securing,
        Open,
        Ended
    };

    void ReadClear();
    void Fail(const Fault& why);
    // Ends the connection: at once when `abort`, else once what was written has gone out.
    void Shut(bool abort);
    void SocketEnded();

    Role role_;
    // Keeps the socket's peer address in peer_.
    void NotePeer();

    QSslSocket* socket_;
    std::string peer_;
    Phase phase_ = Phase::Clear;
    FrameReader reader_;
    QTimer deadline_;
    std::string waitingFor_;
};

}  // namespace brawl
