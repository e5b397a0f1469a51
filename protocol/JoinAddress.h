#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brawl {

// Where a guest finds the host, as a player types it: ADDRESS[:PORT].
struct JoinAddress {
    std::string address;  // a name, an IPv4 or an IPv6 address (with its zone, if any)
    std::uint16_t port = 0;

    bool operator==(const JoinAddress&) const = default;

    // Reads a name, an IPv4 address or an IPv6 address alone or in brackets with a port
    // ("[fe80::1%eth0]:47360"), with or without ":PORT" (1 to 65535, `defaultPort` when left
    // out); an IPv6 address without brackets takes no port, since its own colons would be read
    // as one. Surrounding spaces are ignored. std::nullopt, with `error` in words, for anything
    // else.
    static std::optional<JoinAddress> Read(std::string_view text, std::uint16_t defaultPort,
                                           std::string& error);
    // The port in `text`, 1 to 65535 in decimal digits only, or std::nullopt.
    static std::optional<std::uint16_t> PortIn(std::string_view text);
};

}  // namespace brawl
