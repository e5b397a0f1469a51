/*
 * Drops a fixed set of Qt warnings, matched by exact category and text, and passes every other
 * message to the handler that was installed before.
 */
#include "ui/screen/access/ReaderNoise.h"

#include <QString>
#include <QtGlobal>

#include <cstring>

namespace brawl {
namespace {

// The handler that was replaced at install; while it is null, messages that pass the filter are
// handed nowhere from here.
QtMessageHandler previous = nullptr;

bool StartsWith(const QString& text, const char* start)
{
    return text.startsWith(QLatin1String(start));
}

bool IsNoise(const char* category, const QString& text)
{
    // A message without a category is never noise.
    if (category == nullptr)
        return false;
    if (std::strcmp(category, "qt.accessibility.atspi") == 0)
        return text == QLatin1String(R"(Subscription string not handled: "Window:Destroy:")");
    if (std::strcmp(category, "default") == 0) {
        return StartsWith(
                   text,
                   R"(QSpiApplication::keyEventError  "org.freedesktop.DBus.Error.NoReply" )") ||
               text == QLatin1String("QSpiApplication::notifyKeyboardListenerCallback with no "
                                     "queued key called") ||
               StartsWith(text, "WARNING QAccessibleTable::indexOfChild Fix my children... ");
    }
    return false;
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Only warnings are filtered; a matching text of any other type still goes on.
    if (type == QtWarningMsg && IsNoise(context.category, text))
        return;
    if (previous != nullptr)
        previous(type, context, text);
}

}  // namespace

void ReaderNoise::Filter()
{
    // The function-local static runs the installer at most once, so a second Filter call cannot
    // store Handle as its own previous handler and recurse.
    static const bool installed = [] {
        previous = qInstallMessageHandler(Handle);
        return true;
    }();
    (void)installed;
}

}  // namespace brawl
