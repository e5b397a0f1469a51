/*
 * Lists the network games that Avahi announces over the D-Bus system bus, one entry per service
 * name. Start listens for every resolver's Found and Failure signals, then prepares and starts a
 * service browser. Each ItemNew sighting, an interface and protocol pair, gets its own resolver
 * and deadline timer, and Found records that sighting's address, port and text record. Show picks
 * a name's best resolved address by Rank and reports it through GameFound or GameLost, keeping one
 * id per name while any address remains. Resolver signals that arrive before their prepare call
 * has answered are held in early_ and replayed by Prepared.
 */
#include "network/discovery/AvahiBrowser.h"

#include "network/discovery/AvahiBus.h"
#include "network/discovery/ServiceText.h"
#include "protocol/Message.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QTimer>

#include <net/if.h>

#include <iostream>
#include <tuple>

namespace brawl {

namespace {

// Avahi's "any interface", its IP protocols (avahi-common/address.h) and its "unspecified"
// domain, which browses the default one ("local").
constexpr int AnyInterface = -1;
constexpr int AnyProtocol = -1;
// Only IPv4 (0) is ever compared; Rank and WithScope treat any other protocol value as IPv6.
constexpr int IPv4 = 0;

// Prefixed to every reason Unavailable reports, which also appends a full stop.
const char* const Lead = "Games on this network cannot be found automatically: ";

// A signal's interface and protocol: its first two arguments.
std::pair<int, int> SightingOf(const QList<QVariant>& arguments)
{
    // QList::value gives an empty QVariant for a missing argument, so a short signal yields
    // interface and protocol 0 instead of failing.
    return {arguments.value(0).toInt(), arguments.value(1).toInt()};
}

// A text record (aay) as its strings.
std::vector<std::string> TextOf(const QVariant& record)
{
    // The record may arrive as an unread QDBusArgument, which is streamed out, or as a list of
    // byte arrays that is already converted.
    QList<QByteArray> entries;
    if (record.canConvert<QDBusArgument>())
        record.value<QDBusArgument>() >> entries;
    else
        entries = record.value<QList<QByteArray>>();
    std::vector<std::string> text;
    for (const QByteArray& entry : entries)
        text.push_back(entry.toStdString());
    return text;
}

// An IPv6 link-local address reaches the host only through the interface it was seen on.
std::string WithScope(const QString& address, int protocol, int interface)
{
    std::string text = address.toStdString();
    // IPv4 addresses and IPv6 addresses that are not link-local pass unchanged; only fe80:
    // prefixes, in either letter case, get a zone.
    if (protocol == IPv4 || !address.startsWith(QStringLiteral("fe80:"), Qt::CaseInsensitive))
        return text;
    char name[IF_NAMESIZE] = {};
    // The interface name is preferred, as in fe80::1%eth0. When the index has no name or is not
    // positive, the number is used instead, as in fe80::1%3.
    if (interface > 0 && if_indextoname(static_cast<unsigned>(interface), name) != nullptr)
        return text + '%' + name;
    return text + '%' + std::to_string(interface);
}

// How much a found address is worth to a guest: IPv4 first, then a routable IPv6 address, then
// a link-local one.
int Rank(const std::string& address, int protocol)
{
    if (protocol == IPv4)
        return 0;
    // WithScope marks link-local addresses with '%', so that mark is how a link-local address is
    // told apart here.
    return address.find('%') == std::string::npos ? 1 : 2;
}

}  // namespace

// Start runs on the next pass of the event loop, so the caller can finish storing the browser
// before any BrowserEvents call arrives.
AvahiBrowser::AvahiBrowser(BrowserEvents& events)
    : events_(events)
{
    // Every event comes from the event loop, the missing bus's too.
    QTimer::singleShot(0, this, &AvahiBrowser::Start);
}

AvahiBrowser::~AvahiBrowser()
{
    // Each sighting's resolver is freed on the bus and its timer is scheduled for deletion before
    // the browser itself is freed. No GameLost is sent from here.
    for (auto& [name, game] : games_)
        for (auto& [sighting, seen] : game.seen)
            Drop(seen);
    // browser_ is empty when preparing never succeeded, and then there is no browser to free.
    if (!browser_.isEmpty())
        AvahiBus::Tell(
            AvahiBus::Method(browser_, AvahiBus::BrowserInterface, QStringLiteral("Free")));
}

std::unique_ptr<GameBrowser> AvahiBrowser::Make(BrowserEvents& events)
{
    return std::make_unique<AvahiBrowser>(events);
}

void AvahiBrowser::Start()
{
    std::string why;
    // A missing bus ends here with a single Unavailable, and no signal listening is attempted.
    if (!AvahiBus::Connected(why)) {
        Unavailable(why);
        return;
    }
    // A resolver answers as soon as Avahi made it, from its cache, maybe before its path is
    // known here: every resolver's signals are listened to from the start.
    if (!AvahiBus::Listen(QString(), AvahiBus::ResolverInterface, QStringLiteral("Found"), this,
                          SLOT(Found(QDBusMessage))) ||
        !AvahiBus::Listen(QString(), AvahiBus::ResolverInterface, QStringLiteral("Failure"), this,
                          SLOT(ResolverFailure(QDBusMessage)))) {
        Unavailable("its announcements could not be followed on the D-Bus system bus");
        return;
    }
    // The browser is prepared, then started once its signals are connected, so that none is
    // missed.
    const QVariantList arguments{AnyInterface, AnyProtocol, AvahiBus::ServiceType, QString(), 0u};
    // The reply comes back through the event loop. An error reply means no browser exists, so
    // browser_ stays empty.
    AvahiBus::Ask(
        this,
        AvahiBus::Method(QStringLiteral("/"), AvahiBus::ServerInterface,
                         QStringLiteral("ServiceBrowserPrepare"), arguments),
        [this](const QDBusMessage& reply) {
            if (reply.type() == QDBusMessage::ErrorMessage) {
                Unavailable(AvahiBus::Why(reply));
                return;
            }
            // Set before listening, because the browser's signals are filtered by this path.
            browser_ = reply.arguments().value(0).value<QDBusObjectPath>().path();
            const auto listen = [this](const char* signal, const char* slot) {
                return AvahiBus::Listen(browser_, AvahiBus::BrowserInterface,
                                        QString::fromLatin1(signal), this, slot);
            };
            // If any listen fails, the browser is left unstarted. It is still freed by the
            // destructor, because browser_ is already set.
            if (!listen("ItemNew", SLOT(ItemNew(QDBusMessage))) ||
                !listen("ItemRemove", SLOT(ItemRemove(QDBusMessage))) ||
                !listen("Failure", SLOT(BrowserFailure(QDBusMessage)))) {
                Unavailable("its announcements could not be followed on the D-Bus system bus");
                return;
            }
            AvahiBus::Ask(
                this,
                AvahiBus::Method(browser_, AvahiBus::BrowserInterface, QStringLiteral("Start")),
                [this](const QDBusMessage& started) {
                    // Success needs no action, because sightings arrive as ItemNew signals.
                    if (started.type() == QDBusMessage::ErrorMessage)
                        Unavailable(AvahiBus::Why(started));
                });
        });
}

void AvahiBrowser::ItemNew(const QDBusMessage& message)
{
    // interface, protocol, name, type, domain, flags
    const QList<QVariant> arguments = message.arguments();
    // Games are keyed by service name only, so the same name seen on several interfaces or
    // protocols collects several sightings under one entry.
    const QString name = arguments.value(2).toString();
    const Sighting sighting = SightingOf(arguments);
    // operator[] creates the entry on first sight. Each sighting overwrites the domain, and later
    // resolvers use the latest value.
    Game& game = games_[name];
    game.domain = arguments.value(4).toString();
    // A repeated ItemNew for a known sighting is ignored, which keeps one resolver per sighting.
    if (game.seen.count(sighting) != 0)
        return;
    // The empty Seen is created first; Resolve fills in its deadline.
    game.seen[sighting];
    Resolve(name, game, sighting);
}

void AvahiBrowser::ItemRemove(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    const QString name = arguments.value(2).toString();
    // Removals for names or sightings that were never recorded are ignored.
    const auto game = games_.find(name);
    if (game == games_.end())
        return;
    const auto seen = game->second.seen.find(SightingOf(arguments));
    if (seen == game->second.seen.end())
        return;
    Drop(seen->second);
    game->second.seen.erase(seen);
    // Show recomputes the best remaining address. With no sighting left, it sends GameLost if the
    // game was shown and erases the entry.
    Show(name);
}

void AvahiBrowser::BrowserFailure(const QDBusMessage& message)
{
    // Argument 0 carries Avahi's error text.
    Unavailable("the Avahi service stopped browsing: " +
                message.arguments().value(0).toString().toStdString());
}

void AvahiBrowser::Resolve(const QString& name, Game& game, const Sighting& sighting)
{
    // Each sighting is resolved to an address of its own IP protocol.
    const QVariantList arguments{sighting.first, sighting.second, name, AvahiBus::ServiceType,
                                 game.domain,    sighting.second, 0u};
    // Parented to this browser, so the timer is deleted with it even if it is never dropped.
    auto* deadline = new QTimer(this);
    deadline->setSingleShot(true);
    game.seen[sighting].deadline = deadline;
    // Captures the name and sighting instead of the Seen and looks the sighting up again, because
    // it may have been removed meanwhile.
    connect(deadline, &QTimer::timeout, this, [this, name, sighting] {
        Seen* seen = Find(name, sighting);
        if (seen == nullptr)
            return;
        std::cerr << "brawlQuasar: the game \"" << name.toStdString()
                  << "\" gave no address within " << AvahiBus::CallMilliseconds / 1000
                  << " seconds on interface " << sighting.first << "; it is left out\n";
        Drop(*seen);
        // The sighting stays in game.seen without a resolved address, so Show leaves it out; a
        // later ItemNew for the same sighting is then ignored.
        Show(name);
    });
    deadline->start(AvahiBus::CallMilliseconds);
    // Counts the prepare calls still awaiting a reply. While any is outstanding, unclaimed
    // resolver signals are held in early_.
    ++preparing_;
    AvahiBus::Ask(this,
                  AvahiBus::Method(QStringLiteral("/"), AvahiBus::ServerInterface,
                                   QStringLiteral("ServiceResolverPrepare"), arguments),
                  [this, name, sighting](const QDBusMessage& reply) {
                      // Decremented before Prepared, so Prepared can see whether other prepares
                      // are still pending.
                      --preparing_;
                      Prepared(name, sighting, reply);
                  });
}

void AvahiBrowser::Prepared(const QString& name, const Sighting& sighting,
                            const QDBusMessage& reply)
{
    const QString path = reply.type() == QDBusMessage::ErrorMessage
                             ? QString()
                             : reply.arguments().value(0).value<QDBusObjectPath>().path();
    // early_ is taken whole. It is put back only while other prepares are outstanding, because
    // their resolvers may still claim a held signal. With preparing_ at 0 after this reply, every
    // held message for another path is discarded.
    const std::map<QString, QDBusMessage> early = std::exchange(early_, {});
    if (preparing_ > 0)
        early_ = early;
    // This path's held signal, if there is one, is replayed below from the local copy, so it is
    // removed from the kept set.
    early_.erase(path);
    Seen* seen = Find(name, sighting);
    // The sighting went, or its time ran out, before Avahi answered.
    if (seen == nullptr || seen->deadline == nullptr) {
        // A resolver that Avahi made for a sighting no longer wanted is freed at once.
        if (!path.isEmpty())
            AvahiBus::Tell(
                AvahiBus::Method(path, AvahiBus::ResolverInterface, QStringLiteral("Free")));
        return;
    }
    // The sighting stays recorded but unresolved, and Drop stops its deadline; Show is not called.
    if (path.isEmpty()) {
        std::cerr << "brawlQuasar: the game \"" << name.toStdString()
                  << "\" could not be resolved: " << AvahiBus::Why(reply) << '\n';
        Drop(*seen);
        return;
    }
    // Recorded before Start, so Found and Failure signals on this path can find the sighting
    // through ByResolver.
    seen->resolver = path;
    AvahiBus::Tell(AvahiBus::Method(path, AvahiBus::ResolverInterface, QStringLiteral("Start")));
    // A resolver may answer at once from Avahi's cache, before its path was known here.
    const auto answer = early.find(path);
    if (answer != early.end()) {
        // The held message is dispatched by its member name. Anything other than Found is taken as
        // Failure, the only other resolver signal listened to.
        if (answer->second.member() == QStringLiteral("Found"))
            Found(answer->second);
        else
            ResolverFailure(answer->second);
    }
}

// Returns a pointer into games_, valid only until that map or the game's seen map changes.
AvahiBrowser::Seen* AvahiBrowser::Find(const QString& name, const Sighting& sighting)
{
    const auto game = games_.find(name);
    if (game == games_.end())
        return nullptr;
    const auto seen = game->second.seen.find(sighting);
    return seen == game->second.seen.end() ? nullptr : &seen->second;
}

void AvahiBrowser::Drop(Seen& seen)
{
    // Dropped from its own timeout too: deleted once that returns.
    if (seen.deadline != nullptr)
        seen.deadline->deleteLater();
    // A null deadline marks the sighting as no longer awaited; Prepared tests this to free a
    // resolver that arrives late.
    seen.deadline = nullptr;
    // Clearing the path stops ByResolver from matching later signals from this resolver, and stops
    // a second Drop from freeing it again.
    if (!seen.resolver.isEmpty()) {
        AvahiBus::Tell(
            AvahiBus::Method(seen.resolver, AvahiBus::ResolverInterface, QStringLiteral("Free")));
        seen.resolver.clear();
    }
}

void AvahiBrowser::Unclaimed(const QDBusMessage& message)
{
    // Signals are held only while a prepare call is pending; otherwise no resolver could claim
    // them. A newer signal for the same path replaces the held one.
    if (preparing_ > 0)
        early_[message.path()] = message;
}

std::pair<AvahiBrowser::Game*, AvahiBrowser::Seen*> AvahiBrowser::ByResolver(const QString& path,
                                                                             QString& name)
{
    // A linear search over every sighting of every game; the first sighting whose resolver path
    // matches is returned.
    for (auto& [gameName, game] : games_)
        for (auto& [sighting, seen] : game.seen)
            if (seen.resolver == path) {
                name = gameName;
                return {&game, &seen};
            }
    return {nullptr, nullptr};
}

void AvahiBrowser::Found(const QDBusMessage& message)
{
    // interface, protocol, name, type, domain, host, aprotocol, address, port, txt, flags
    QString name;
    // A signal for an unknown path may come from a resolver whose prepare reply has not arrived
    // yet.
    const auto [game, seen] = ByResolver(message.path(), name);
    if (seen == nullptr) {
        Unclaimed(message);
        return;
    }
    const QList<QVariant> arguments = message.arguments();
    // The answer stops the deadline. The resolver stays recorded, so a later Found on its path
    // replaces the address.
    if (seen->deadline != nullptr)
        seen->deadline->deleteLater();
    seen->deadline = nullptr;
    const int protocol = arguments.value(6).toInt();
    // Argument 6 is the address's own protocol, and argument 0, the interface, scopes link-local
    // IPv6 addresses.
    seen->resolved = Resolved{
        protocol, WithScope(arguments.value(7).toString(), protocol, arguments.value(0).toInt()),
        static_cast<std::uint16_t>(arguments.value(8).toUInt()), TextOf(arguments.value(9))};
    Show(name);
}

void AvahiBrowser::ResolverFailure(const QDBusMessage& message)
{
    QString name;
    const auto [game, seen] = ByResolver(message.path(), name);
    if (seen == nullptr) {
        Unclaimed(message);
        return;
    }
    std::cerr << "brawlQuasar: the game \"" << name.toStdString() << "\" could not be resolved: "
              << message.arguments().value(0).toString().toStdString() << '\n';
    Drop(*seen);
    // Drop leaves resolved untouched, so it is cleared here, which makes Show leave this sighting
    // out.
    seen->resolved.reset();
    Show(name);
}

void AvahiBrowser::Show(const QString& name)
{
    // Every caller passes a name already in games_, so operator[] creates nothing here.
    Game& game = games_[name];
    const Resolved* best = nullptr;
    // Only a strictly smaller rank replaces best, so ties keep the first in map order. For
    // example, an IPv4 address (rank 0) beats fe80::1%eth0 (rank 2).
    for (const auto& [sighting, seen] : game.seen)
        if (seen.resolved &&
            (best == nullptr || Rank(seen.resolved->address, seen.resolved->addressProtocol) <
                                    Rank(best->address, best->addressProtocol)))
            best = &*seen.resolved;
    if (best == nullptr) {
        // GameLost is sent only for a game that was shown. The entry stays while unresolved
        // sightings remain.
        if (game.shown)
            events_.GameLost(game.shown->id);
        game.shown.reset();
        if (game.seen.empty())
            games_.erase(name);
        return;
    }
    const ServiceText text = ServiceText::Decode(best->text);
    FoundGame found;
    // A shown game keeps its id across updates; a new id, the next lastId_, is used only when
    // nothing was shown.
    found.id = game.shown ? game.shown->id : ++lastId_;
    found.name = name.toStdString();
    found.address = best->address;
    found.port = best->port;
    found.protocol = text.protocol;
    found.program = text.program;
    found.seatFree = text.seatFree;
    // ours marks games whose announced protocol equals this program's ProtocolVersion.
    found.ours = text.protocol == ProtocolVersion;
    const auto fields = [](const FoundGame& g) {
        return std::tie(g.id, g.name, g.address, g.port, g.protocol, g.program, g.seatFree, g.ours);
    };
    // An unchanged game is not sent again, so signals that change no field raise no GameFound.
    if (game.shown && fields(*game.shown) == fields(found))
        return;
    game.shown = found;
    events_.GameFound(found);
}

void AvahiBrowser::Unavailable(const std::string& why)
{
    // Reported once; any later failure, such as a browser Failure after a bus error, is ignored.
    if (unavailable_)
        return;
    unavailable_ = true;
    for (auto& [name, game] : games_) {
        for (auto& [sighting, seen] : game.seen)
            Drop(seen);
        if (game.shown)
            events_.GameLost(game.shown->id);
    }
    // With games_ emptied, later signals for old paths match nothing.
    games_.clear();
    events_.Unavailable(Lead + why + '.');
}

}  // namespace brawl
