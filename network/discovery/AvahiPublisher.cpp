/*
 * Publishes the hosted game as a chain of calls to the Avahi daemon, each started from the
 * previous one's reply: read the host name, make an entry group, connect to its StateChanged
 * signal, add the service, then commit. A collision, reported at once by AddService or later
 * through the group's state, goes through Rename, which asks for an alternative name, resets the
 * group and adds again. Seat changes update the text record only once the service is in the group;
 * a change made while adding is caught when the add is answered. After the first failure is
 * reported, failed_ makes every later reply and state do nothing.
 */
#include "network/discovery/AvahiPublisher.h"

#include "network/discovery/AvahiBus.h"
#include "protocol/Message.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QTimer>

#include <utility>

namespace brawl {

namespace {

// Avahi's "any interface", "any protocol" and its entry group states (avahi-common/defs.h).
constexpr int AnyInterface = -1;
constexpr int AnyProtocol = -1;
// Any other state, such as registering, falls through StateChanged with nothing done.
constexpr int GroupEstablished = 2;
constexpr int GroupCollision = 3;
constexpr int GroupFailure = 4;

// The text record as D-Bus's array of byte arrays (aay).
QVariant TextRecord(const ServiceText& text)
{
    // Building the array in a QDBusArgument fixes its element type as byte arrays, so the call
    // sends it as aay.
    QDBusArgument record;
    record.beginArray(qMetaTypeId<QByteArray>());
    for (const std::string& entry : text.Encode())
        record << QByteArray::fromStdString(entry);
    record.endArray();
    return QVariant::fromValue(record);
}

}  // namespace

AvahiPublisher::AvahiPublisher(PublisherEvents& events, std::uint16_t port, ServiceText text)
    : events_(events),
      port_(port),
      text_(std::move(text))
{
    // The seat is announced free at first, whatever `text` says.
    text_.seatFree = true;
    // Every event comes from the event loop, the missing bus's too.
    QTimer::singleShot(0, this, &AvahiPublisher::Start);
}

AvahiPublisher::~AvahiPublisher()
{
    // Freeing the group withdraws its service; Tell is used because no reply could be handled once
    // this object is gone.
    if (!group_.isEmpty())
        AvahiBus::Tell(GroupCall(QStringLiteral("Free")));
}

std::unique_ptr<GamePublisher> AvahiPublisher::Make(PublisherEvents& events, std::uint16_t port,
                                                    const std::string& program)
{
    return std::make_unique<AvahiPublisher>(events, port,
                                            ServiceText{ProtocolVersion, program, true});
}

void AvahiPublisher::SetSeatFree(bool free)
{
    if (text_.seatFree == free)
        return;
    text_.seatFree = free;
    // Before the service is added the new value is only kept; Add's reply compares it with
    // addedSeat_ and updates then.
    if (added_)
        UpdateText();
}

void AvahiPublisher::Start()
{
    std::string why;
    if (!AvahiBus::Connected(why)) {
        Fail(why);
        return;
    }
    // The game is named after the machine as the network knows it through Avahi.
    AvahiBus::Ask(this,
                  AvahiBus::Method(QStringLiteral("/"), AvahiBus::ServerInterface,
                                   QStringLiteral("GetHostName")),
                  [this](const QDBusMessage& reply) {
                      if (!Succeeded(reply))
                          return;
                      // For a host name "den-pc" this gives "brawlQuasar on den-pc".
                      name_ =
                          QStringLiteral("brawlQuasar on ") + reply.arguments().value(0).toString();
                      MakeGroup();
                  });
}

void AvahiPublisher::MakeGroup()
{
    AvahiBus::Ask(this,
                  AvahiBus::Method(QStringLiteral("/"), AvahiBus::ServerInterface,
                                   QStringLiteral("EntryGroupNew")),
                  [this](const QDBusMessage& reply) {
                      if (!Succeeded(reply))
                          return;
                      // The new group's object path; each GroupCall is addressed to it from here
                      // on, and the destructor frees it.
                      group_ = reply.arguments().value(0).value<QDBusObjectPath>().path();
                      // Connecting before AddService and Commit means no state change of the group
                      // can be missed.
                      if (!AvahiBus::Listen(group_, AvahiBus::EntryGroupInterface,
                                            QStringLiteral("StateChanged"), this,
                                            SLOT(StateChanged(int, QString)))) {
                          Fail("its announcements could not be followed on the D-Bus system bus");
                          return;
                      }
                      Add();
                  });
}

void AvahiPublisher::Add()
{
    // Keeps the seat put in this text record, so a change that comes before the reply can be
    // noticed.
    addedSeat_ = text_.seatFree;
    // AddService's arguments in order: interface, protocol, flags 0, name, type, the default
    // domain and host (empty strings), port and text record.
    const QVariantList arguments{
        AnyInterface,          AnyProtocol, 0u,        name_,
        AvahiBus::ServiceType, QString(),   QString(), QVariant::fromValue(port_),
        TextRecord(text_)};
    AvahiBus::Ask(this, GroupCall(QStringLiteral("AddService"), arguments),
                  [this](const QDBusMessage& reply) {
                      // A name this machine already announces collides at once.
                      if (AvahiBus::IsCollision(reply)) {
                          // A collision is checked before Succeeded, which would otherwise end
                          // publishing on it.
                          Rename();
                          return;
                      }
                      if (!Succeeded(reply))
                          return;
                      // From here SetSeatFree updates the text record directly.
                      added_ = true;
                      // The seat changed while the service was being added.
                      if (text_.seatFree != addedSeat_)
                          UpdateText();
                      // Commit starts the announcement; its outcome comes through StateChanged, so
                      // only an error reply matters here.
                      AvahiBus::Ask(
                          this, GroupCall(QStringLiteral("Commit")),
                          [this](const QDBusMessage& committed) { Succeeded(committed); });
                  });
}

void AvahiPublisher::Rename()
{
    AvahiBus::Ask(this,
                  AvahiBus::Method(QStringLiteral("/"), AvahiBus::ServerInterface,
                                   QStringLiteral("GetAlternativeServiceName"), {name_}),
                  [this](const QDBusMessage& reply) {
                      if (!Succeeded(reply))
                          return;
                      // For example "brawlQuasar on den-pc" becomes "brawlQuasar on den-pc #2".
                      name_ = reply.arguments().value(0).toString();
                      // Cleared so that seat changes during the re-add wait for Add's reply
                      // instead of updating a service that is being replaced.
                      added_ = false;
                      // The daemon handles one client's calls in order: the group is empty
                      // again before the service is added under its new name.
                      AvahiBus::Tell(GroupCall(QStringLiteral("Reset")));
                      Add();
                  });
}

void AvahiPublisher::UpdateText()
{
    // Keeps addedSeat_ equal to the seat last sent.
    addedSeat_ = text_.seatFree;
    // UpdateServiceTxt finds the service by the interface, protocol, flags, name, type and domain
    // it was added with, so these must match Add's.
    const QVariantList arguments{AnyInterface, AnyProtocol,      0u, name_, AvahiBus::ServiceType,
                                 QString(),    TextRecord(text_)};
    AvahiBus::Ask(this, GroupCall(QStringLiteral("UpdateServiceTxt"), arguments),
                  [this](const QDBusMessage& reply) { Succeeded(reply); });
}

void AvahiPublisher::StateChanged(int state, const QString& error)
{
    // State signals that still arrive after a failure are ignored, so NotPublished stays the last
    // report.
    if (failed_)
        return;
    if (state == GroupEstablished)
        events_.Published(name_.toStdString());
    else if (state == GroupCollision)
        Rename();  // another machine announces the same name
    else if (state == GroupFailure)
        Fail("the Avahi service could not announce it: " + error.toStdString());
}

void AvahiPublisher::Fail(const std::string& why)
{
    if (failed_)
        return;
    // Set before reporting, so no later reply or state can report again.
    failed_ = true;
    events_.NotPublished(why);
}

bool AvahiPublisher::Succeeded(const QDBusMessage& reply)
{
    if (failed_)
        return false;
    // An error reply, a call unanswered within CallMilliseconds included, ends publishing with its
    // words.
    if (reply.type() == QDBusMessage::ErrorMessage) {
        Fail(AvahiBus::Why(reply));
        return false;
    }
    return true;
}

QDBusMessage AvahiPublisher::GroupCall(const QString& method, const QVariantList& arguments) const
{
    // Addressed to group_, so meaningful only after MakeGroup's reply has set it.
    return AvahiBus::Method(group_, AvahiBus::EntryGroupInterface, method, arguments);
}

}  // namespace brawl
