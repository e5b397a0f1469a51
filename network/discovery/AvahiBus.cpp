/*
 * Wraps every exchange with the Avahi daemon on the system bus. Method builds a call addressed to
 * the daemon's bus name with starting on demand turned off. Ask sends it without blocking and
 * hands the reply or error to a callback through a watcher owned by the caller's context, Tell
 * sends it and forgets it, and Listen connects a slot to one of the daemon's signals. Why turns an
 * error reply into a sentence for a player, and it relies on Method's setting, since a bus that
 * does not start the daemon answers with a no-owner error.
 */
#include "network/discovery/AvahiBus.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <utility>

namespace brawl {

namespace {

// The daemon's bus name: every call and signal connection here is addressed to it, and Why treats
// any error name that starts with it as the daemon's own.
const QString Service = QStringLiteral("org.freedesktop.Avahi");

QDBusConnection Bus()
{
    // Each use takes Qt's shared system-bus connection, so every call, send and signal connection
    // in this file goes through the same bus.
    return QDBusConnection::systemBus();
}

}  // namespace

const QString AvahiBus::ServiceType = QStringLiteral("_brawlquasar._tcp");
const QString AvahiBus::ServerInterface = QStringLiteral("org.freedesktop.Avahi.Server2");
const QString AvahiBus::EntryGroupInterface = QStringLiteral("org.freedesktop.Avahi.EntryGroup");
const QString AvahiBus::BrowserInterface = QStringLiteral("org.freedesktop.Avahi.ServiceBrowser");
const QString AvahiBus::ResolverInterface = QStringLiteral("org.freedesktop.Avahi.ServiceResolver");

bool AvahiBus::Connected(std::string& why)
{
    if (Bus().isConnected())
        return true;
    why = "there is no D-Bus system bus";
    // The bus's last error says why it did not connect; when it says nothing, the sentence ends
    // without the bracketed detail.
    const QString detail = Bus().lastError().message();
    if (!detail.isEmpty())
        why += " (" + detail.toStdString() + ")";
    return false;
}

QDBusMessage AvahiBus::Method(const QString& path, const QString& interface, const QString& method,
                              const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, path, interface, method);
    call.setArguments(arguments);
    // A bus that would start the daemon on demand must not make a call wait for that: a
    // daemon that is not running is reported as such.
    call.setAutoStartService(false);
    return call;
}

void AvahiBus::Ask(QObject* context, const QDBusMessage& call,
                   std::function<void(const QDBusMessage& reply)> answered)
{
    // The watcher is a child of context, so destroying context destroys it and its connection,
    // which is why the callback never runs afterwards; CallMilliseconds bounds the wait, and a
    // late reply arrives as an error.
    auto* watcher = new QDBusPendingCallWatcher(Bus().asyncCall(call, CallMilliseconds), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, answered = std::move(answered)] {
                         // deleteLater rather than delete, because the watcher is still emitting
                         // finished and its reply is read on the next line.
                         watcher->deleteLater();
                         answered(watcher->reply());
                     });
}

void AvahiBus::Tell(const QDBusMessage& call)
{
    // send only queues the message: no reply is awaited and a failure goes unreported.
    Bus().send(call);
}

bool AvahiBus::Listen(const QString& path, const QString& interface, const QString& signal,
                      QObject* receiver, const char* slot)
{
    return Bus().connect(Service, path, interface, signal, receiver, slot);
}

bool AvahiBus::IsCollision(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ErrorMessage &&
           reply.errorName() == QStringLiteral("org.freedesktop.Avahi.CollisionError");
}

std::string AvahiBus::Why(const QDBusMessage& error)
{
    // With starting on demand turned off, the bus answers a call to a name nobody owns so.
    if (error.errorName() == QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return "the Avahi service is not running";
    // Qt's classification of the error name covers the rest: a call unanswered for 5000 ms gives
    // NoReply or Timeout, which reads "did not answer within 5 seconds" (5000 / 1000).
    switch (QDBusError(error).type()) {
    case QDBusError::ServiceUnknown:
        return "the Avahi service is not running";
    case QDBusError::NoReply:
    case QDBusError::Timeout:
        return "the Avahi service did not answer within " +
               std::to_string(CallMilliseconds / 1000) + " seconds";
    case QDBusError::Disconnected:
        return "the D-Bus system bus went away";
    case QDBusError::AccessDenied:
        return "the D-Bus system bus does not let this program use the Avahi service";
    default:
        break;
    }
    // Any other error named under the daemon's name shows only its message; anything else keeps
    // its name for context.
    if (error.errorName().startsWith(Service))
        return "the Avahi service answered: " + error.errorMessage().toStdString();
    return "the D-Bus system bus answered: " + error.errorName().toStdString() + ": " +
           error.errorMessage().toStdString();
}

}  // namespace brawl
