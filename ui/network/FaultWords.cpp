#include "ui/network/FaultWords.h"

#include <algorithm>
#include <utility>

namespace brawl {
namespace {

// The words for each reason a player may meet; any other is a guest or host that broke the rules.
// clang-format off
constexpr std::pair<Reason, const char*> Words[] = {
    {Reason::WrongCode, "a wrong join code"},
    {Reason::VersionMismatch, "another version of the game"},
    {Reason::SeatTaken, "the game already has its player 2"},
    {Reason::GameOver, "the game is over"},
    {Reason::Unreachable, "the other computer could not be reached"},
    {Reason::Busy, "too many connections at once"},
    {Reason::TooSlow, "joining took too long"},
    {Reason::NoEncryption, "this computer cannot encrypt the game"},
    {Reason::Silent, "the connection was lost"},
    {Reason::LinkLost, "the connection was lost"},
    {Reason::Left, "the other player left"},
    {Reason::Replaced, "the game went on over a new connection"},
};
// clang-format on

}  // namespace

QString FaultWords(const Fault& why)
{
    const auto found = std::ranges::find(Words, why.reason, &std::pair<Reason, const char*>::first);
    QString text =
        QString::fromUtf8(found != std::end(Words) ? found->second : "it broke the game's rules");
    if (!why.detail.empty())
        text += QStringLiteral(": ") + QString::fromStdString(why.detail);
    return text;
}

}  // namespace brawl
