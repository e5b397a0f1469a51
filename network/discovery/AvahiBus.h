#pragma once

#include <QDBusMessage>
#include <QString>
#include <QVariantList>

#include <functional>
#include <string>

class QObject;

namespace brawl {

// The desktop's Avahi daemon, reached over the D-Bus system bus: its names, calls that wait a
// limited time, and its errors in words for a player.
class AvahiBus {
public:
    // How long any call to the daemon may take before it counts as unanswered.
    static constexpr int CallMilliseconds = 5000;
    // The game's DNS-SD service type.
    static const QString ServiceType;
    static const QString ServerInterface;
    static const QString EntryGroupInterface;
    static const QString BrowserInterface;
    static const QString ResolverInterface;

    // Whether the system bus is connected; when it is not, false with why ("there is no D-Bus
    // system bus").
    static bool Connected(std::string& why);
    // A call of `method` on the daemon's object `path` (the server's is "/").
    static QDBusMessage Method(const QString& path, const QString& interface, const QString& method,
                               const QVariantList& arguments = {});
    // Sends `call` and calls `answered` from the event loop with its reply or its error, which
    // CallMilliseconds without a reply also gives; never called once `context` is destroyed.
    static void Ask(QObject* context, const QDBusMessage& call,
                    std::function<void(const QDBusMessage& reply)> answered);
    // Sends `call` without waiting for a reply (freeing an object of the daemon).
    static void Tell(const QDBusMessage& call);
    // Connects the daemon's `signal` of the object `path` to `slot` of `receiver`.
    static bool Listen(const QString& path, const QString& interface, const QString& signal,
                       QObject* receiver, const char* slot);
    // Whether `reply` is an error the daemon gives for a name already taken.
    static bool IsCollision(const QDBusMessage& reply);
    // What went wrong in an error reply, in words for a player ("the Avahi service is not
    // running").
    static std::string Why(const QDBusMessage& error);
};

}  // namespace brawl
