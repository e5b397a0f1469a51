#pragma once

#include "network/discovery/GamePublisher.h"
#include "network/discovery/ServiceText.h"

#include <QDBusMessage>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

namespace brawl {

// Announces a hosted game through the desktop's Avahi daemon over D-Bus: an entry group with
// one service of the game's type on every interface, named after the host's name as Avahi
// knows it. A name already taken on the network is replaced by Avahi's alternative ("... #2").
class AvahiPublisher final : public QObject, public GamePublisher {
    Q_OBJECT
public:
    // Starts announcing the game listening on `port`, with the protocol version and the
    // program's version text from `text` (its seat is free).
    AvahiPublisher(PublisherEvents& events, std::uint16_t port, ServiceText text);
    // Withdraws the announcement.
    ~AvahiPublisher() override;

    // A publisher of this program's protocol version, for the network module's table.
    static std::unique_ptr<GamePublisher> Make(PublisherEvents& events, std::uint16_t port,
                                               const std::string& program);

    void SetSeatFree(bool free) override;

private slots:
    // The entry group's state: registering, established, in collision or failed.
    void StateChanged(int state, const QString& error);

private:
    void Start();
    void MakeGroup();
    void Add();
    void Rename();
    void UpdateText();
    // Reports `why` once; later answers are then ignored.
    void Fail(const std::string& why);
    // Whether `reply` succeeded and publishing goes on; an error reply fails with its words.
    bool Succeeded(const QDBusMessage& reply);
    QDBusMessage GroupCall(const QString& method, const QVariantList& arguments = {}) const;

    PublisherEvents& events_;
    const std::uint16_t port_;
    ServiceText text_;
    QString name_;
    QString group_;           // the entry group's object path; empty until Avahi made it
    bool added_ = false;      // the service is in the group, so its text can be updated
    bool addedSeat_ = false;  // the seat announced when the service was added
    bool failed_ = false;
};

}  // namespace brawl
