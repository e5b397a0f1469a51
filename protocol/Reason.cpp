#include "protocol/Reason.h"

#include <array>

namespace brawl {

std::string ReasonText(Reason reason)
{
    static constexpr std::array<const char*, LastReason> Texts{
        "The other computer sent something that cannot be read.",
        "The other computer sent a message that is too long.",
        "The other computer sent a message this version does not know.",
        "The other computer sent a value that is out of range.",
        "The other computer sent a message that is not its to send.",
        "The other computer sent a message that does not fit the game now.",
        "The other computer moved out of turn.",
        "The other computer runs another version of the game.",
        "This game already has a second player.",
        "This connection does not belong to the game's second player.",
        "This game has ended.",
        "Nothing was heard from the other computer for too long.",
        "The connection was lost.",
        "The other player left the game.",
        "The second player came back on a new connection.",
    };
    const auto index = static_cast<std::size_t>(reason) - 1;
    return index < Texts.size() ? Texts[index] : "The connection was closed.";
}

std::string MismatchDetail(std::int64_t hostProtocol, const std::string& hostProgram,
                           std::int64_t guestProtocol, const std::string& guestProgram)
{
    return "host: protocol " + std::to_string(hostProtocol) + ", program " + hostProgram +
           "; guest: protocol " + std::to_string(guestProtocol) + ", program " + guestProgram;
}

}  // namespace brawl
