/*
 * Turns a typed ADDRESS[:PORT] into a JoinAddress. Brackets or a single colon decide whether a
 * port is split off, and the port falls back to the default when none is given.
 */
#include "protocol/JoinAddress.h"

#include <charconv>

namespace brawl {

std::optional<std::uint16_t> JoinAddress::PortIn(std::string_view text)
{
    unsigned port = 0;
    const char* end = text.data() + text.size();
    // from_chars takes decimal digits only, with no sign or spaces for an unsigned type. The stop
    // check refuses trailing text such as "80x", and 0 or anything above 65535 is refused.
    const auto [stop, error] = std::from_chars(text.data(), end, port);
    if (text.empty() || error != std::errc() || stop != end || port == 0 || port > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(port);
}

std::optional<JoinAddress> JoinAddress::Read(std::string_view text, std::uint16_t defaultPort,
                                             std::string& error)
{
    constexpr std::size_t none = std::string_view::npos;
    // Only spaces are trimmed; text of nothing but spaces leaves `given` empty.
    const std::size_t first = text.find_first_not_of(' ');
    const std::string_view given = first == none
                                       ? std::string_view()
                                       : text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::string_view address = given;
    std::optional<std::string_view> port;
    // "[::1]:80" gives address "::1" and port "80", and "[::1]" gives no port. "[::1]x" is
    // unreadable, and "[::1]:" gives an empty port that PortIn refuses.
    if (given.starts_with('[')) {
        const std::size_t close = given.find(']');
        if (close == none || (close + 1 != given.size() && given[close + 1] != ':')) {
            error = "unreadable address '" + std::string(given) + "'";
            return std::nullopt;
        }
        address = given.substr(1, close - 1);
        if (close + 1 != given.size())
            port = given.substr(close + 2);
    } else if (const std::size_t colon = given.find(':');
               colon != none && colon == given.rfind(':')) {
        address = given.substr(0, colon);
        port = given.substr(colon + 1);
    }
    // An empty address comes from input such as ":80" or "[]".
    if (address.empty() || address.find(' ') != none) {
        error = address.empty() ? "no address of the host"
                                : "unreadable address '" + std::string(given) + "'";
        return std::nullopt;
    }
    JoinAddress join{std::string(address), defaultPort};
    if (port) {
        const std::optional<std::uint16_t> number = PortIn(*port);
        if (!number) {
            error = "port '" + std::string(*port) + "' is not a number from 1 to 65535";
            return std::nullopt;
        }
        join.port = *number;
    }
    return join;
}

}  // namespace brawl
