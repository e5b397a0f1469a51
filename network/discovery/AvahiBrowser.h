#pragma once

#include "network/discovery/GameBrowser.h"

#include <QDBusMessage>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QTimer;

namespace brawl {

// Lists the games announced on the local network through the desktop's Avahi daemon over
// D-Bus: a service browser of the game's type on every interface and, for each announcement it
// reports (one per interface and IP protocol a game is seen on), a resolver that stays open so
// that changes of the game's text record (its seat) reach the list. A resolver that finds
// nothing within a few seconds is dropped, with a line on the standard error.
class AvahiBrowser final : public QObject, public GameBrowser {
    Q_OBJECT
public:
    explicit AvahiBrowser(BrowserEvents& events);
    ~AvahiBrowser() override;

    // A browser, for the network module's table.
    static std::unique_ptr<GameBrowser> Make(BrowserEvents& events);

private slots:
    // The browser's signals: an announcement appeared or went, or browsing failed.
    void ItemNew(const QDBusMessage& message);
    void ItemRemove(const QDBusMessage& message);
    void BrowserFailure(const QDBusMessage& message);
    // A resolver's signals: the announcement's address, port and text, or no answer.
    void Found(const QDBusMessage& message);
    void ResolverFailure(const QDBusMessage& message);

private:
    // Where a game is seen: Avahi's interface index and IP protocol.
    using Sighting = std::pair<int, int>;
    // What one sighting's resolver found.
    struct Resolved {
        int addressProtocol = 0;
        std::string address;  // with its interface when IPv6 link-local
        std::uint16_t port = 0;
        std::vector<std::string> text;
    };
    struct Seen {
        QString resolver;  // the resolver's object path; empty before Avahi made it, or dropped
        QTimer* deadline = nullptr;  // a child of this object, until the resolver answers
        std::optional<Resolved> resolved;
    };
    struct Game {
        QString domain;
        std::map<Sighting, Seen> seen;
        std::optional<FoundGame> shown;
    };

    void Start();
    void Resolve(const QString& name, Game& game, const Sighting& sighting);
    // Avahi's answer to making the sighting's resolver: its path, or an error.
    void Prepared(const QString& name, const Sighting& sighting, const QDBusMessage& reply);
    // Keeps a resolver's signal whose path is not known yet, while resolvers are being made.
    void Unclaimed(const QDBusMessage& message);
    // The sighting, if it is still there.
    Seen* Find(const QString& name, const Sighting& sighting);
    // Frees a sighting's resolver and its deadline.
    void Drop(Seen& seen);
    // Tells the list what changed for the game `name`: found, changed or lost.
    void Show(const QString& name);
    void Unavailable(const std::string& why);
    // The game and sighting of the resolver at `path`, if still wanted.
    std::pair<Game*, Seen*> ByResolver(const QString& path, QString& name);

    BrowserEvents& events_;
    QString browser_;                // the browser's object path; empty until Avahi made it
    std::map<QString, Game> games_;  // by announced name (the domain is always "local")
    int preparing_ = 0;              // resolvers asked for whose path Avahi has not answered yet
    std::map<QString, QDBusMessage> early_;  // their signals, by path, meanwhile
    std::uint32_t lastId_ = 0;
    bool unavailable_ = false;
};

}  // namespace brawl
