#pragma once

#include "network/link/HostLink.h"
#include "network/link/KeyExchange.h"
#include "network/link/LinkEvents.h"
#include "protocol/Message.h"

#include <QTcpServer>

#include <map>
#include <optional>
#include <string>

namespace brawl {

class Connection;

// HostLink over TCP on every address of the machine. Each connection's steps: both sides' Hello
// (another protocol version is refused with a Closing naming both), the host's KeyOffer, the
// guest's KeyAnswer, the host's Ready, TLS as the server with the exchange's key, and the link is
// open. A guess at the code counts as spent once the KeyAnswer is in, and is given back when the
// link opens; no more than WrongCodesPerCode guesses are ever tried against one code (a guess
// beyond them, made at once on another connection, is refused), and once that many have failed
// the code is replaced. A connection that took its offer from the old code is refused when it
// answers. At most MaxJoining connections join at once; more are refused with Busy as they come.
class TcpHostLink final : public QTcpServer, public HostLink {
public:
    static constexpr std::size_t MaxJoining = 4;

    TcpHostLink(HostLinkEvents& events, std::string program);
    ~TcpHostLink() override;

    bool Listen(std::uint16_t port, std::string& error) override;
    std::uint16_t Port() const override;
    std::string Code() const override;
    std::vector<std::string> Addresses() const override;
    void Send(LinkId link, const std::vector<std::uint8_t>& frame) override;
    void Close(LinkId link) override;

protected:
    void incomingConnection(qintptr socket) override;

private:
    enum class Step {
        Hello,
        Answer,
        Securing,
        Open
    };
    struct Guest {
        Connection* connection;
        Step step = Step::Hello;
        std::optional<KeyExchange> exchange;
        unsigned codeGeneration = 0;
    };

    void Heard(LinkId id, const Message& message);
    void Answered(LinkId id, Guest& guest, const std::string& answer);
    void Opened(LinkId id);
    void Ended(LinkId id, const Fault& why);
    void TurnAway(LinkId id, const Fault& why);
    std::size_t Joining() const;
    void NewCode();

    HostLinkEvents& events_;
    std::string program_;
    std::string code_;
    unsigned codeGeneration_ = 0;
    int spentGuesses_ = 0;
    std::map<LinkId, Guest> guests_;
    LinkId lastId_ = 0;
};

}  // namespace brawl
