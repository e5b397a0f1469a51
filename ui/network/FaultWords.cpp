#include "ui/network/FaultWords.h"

namespace brawl {

QString FaultWords(const Fault& why)
{
    QString text;
    switch (why.reason) {
    case Reason::WrongCode:
        text = QStringLiteral("a wrong join code");
        break;
    case Reason::VersionMismatch:
        text = QStringLiteral("another version of the game");
        break;
    case Reason::SeatTaken:
        text = QStringLiteral("the game already has its player 2");
        break;
    case Reason::GameOver:
        text = QStringLiteral("the game is over");
        break;
    case Reason::Unreachable:
        text = QStringLiteral("the other computer could not be reached");
        break;
    case Reason::Busy:
        text = QStringLiteral("too many connections at once");
        break;
    case Reason::TooSlow:
        text = QStringLiteral("joining took too long");
        break;
    case Reason::NoEncryption:
        text = QStringLiteral("this computer cannot encrypt the game");
        break;
    case Reason::Silent:
    case Reason::LinkLost:
        text = QStringLiteral("the connection was lost");
        break;
    case Reason::Left:
        text = QStringLiteral("the other player left");
        break;
    case Reason::Replaced:
        text = QStringLiteral("the game went on over a new connection");
        break;
    default:
        text = QStringLiteral("it broke the game's rules");
        break;
    }
    if (!why.detail.empty())
        text += QStringLiteral(": ") + QString::fromStdString(why.detail);
    return text;
}

}  // namespace brawl
