#pragma once

#include "network/link/GuestLink.h"
#include "network/link/KeyExchange.h"
#include "network/link/LinkEvents.h"
#include "protocol/Message.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTimer>

#include <string>

class QHostInfo;
class QSslSocket;

namespace brawl {

class Connection;

// GuestLink over TCP: finds the host (an address as given, a name through the system's
// resolver), connects to its addresses in turn within ConnectDeadline, then takes the steps the
// host's side expects: Hello both ways (another protocol version fails, naming both), the host's
// KeyOffer, the guest's KeyAnswer, the host's Ready, TLS as the client with the exchange's key.
class TcpGuestLink final : public QObject, public GuestLink {
public:
    static constexpr LinkId TheLink = 1;
    static constexpr std::chrono::seconds ConnectDeadline{10};

    TcpGuestLink(GuestLinkEvents& events, std::string program);
    ~TcpGuestLink() override;

    void Connect(const std::string& host, std::uint16_t port, const std::string& code) override;
    void Send(LinkId link, const std::vector<std::uint8_t>& frame) override;
    void Close(LinkId link) override;

private:
    enum class Step {
        Hello,
        Offer,
        Ready,
        Securing,
        Open
    };

    void Resolved(const QHostInfo& info);
    void TryNext();
    void Connected();
    void ConnectFailed();
    void Heard(const Message& message);
    void Ended(const Fault& why);
    void Fail(const Fault& why);
    std::string Where() const;

    GuestLinkEvents& events_;
    std::string program_;
    std::string host_;
    std::uint16_t port_ = 0;
    std::string code_;
    QList<QHostAddress> addresses_;
    QSslSocket* socket_ = nullptr;  // while connecting
    std::string lastError_;
    QTimer connectDeadline_;
    Connection* connection_ = nullptr;  // once connected, until it ends
    Step step_ = Step::Hello;
    KeyExchange::Key key_;
};

}  // namespace brawl
