#include "network/discovery/NatPmpRouter.h"

#include <natpmp.h>

#include <arpa/inet.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace brawl {

namespace {

// How long one answer of the router is waited for, retries included.
constexpr std::chrono::milliseconds AnswerTime{2000};
// The lifetime asked for the mapping, in seconds: longer than any evening's play.
constexpr std::uint32_t Lifetime = 24 * 60 * 60;

// The router's refusals in words; other codes are failures to reach it.
std::optional<std::string> Refusal(int code)
{
    switch (code) {
    case NATPMP_ERR_NOTAUTHORIZED:
        return "the router does not allow forwarding by NAT-PMP";
    case NATPMP_ERR_NETWORKFAILURE:
        return "the router is not connected to the internet";
    case NATPMP_ERR_OUTOFRESOURCES:
        return "the router has no room for another forward";
    case NATPMP_ERR_UNSUPPORTEDVERSION:
    case NATPMP_ERR_UNSUPPORTEDOPCODE:
    case NATPMP_ERR_UNDEFINEDERROR:
        return "the router answered NAT-PMP with an error (" + std::to_string(code) + ")";
    default:
        return std::nullopt;
    }
}

// One session with the default gateway: a request sent, its answer waited for.
class Session {
public:
    Session() { ready_ = initnatpmp(&natpmp_, 0, 0) == 0; }
    ~Session()
    {
        if (ready_)
            closenatpmp(&natpmp_);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool Ready() const { return ready_; }
    natpmp_t* Handle() { return &natpmp_; }

    // The answer to the request just sent: 0 and `response`, or the library's error code, or
    // NATPMP_TRYAGAIN when AnswerTime passed.
    int Answer(natpmpresp_t& response)
    {
        const auto end = std::chrono::steady_clock::now() + AnswerTime;
        int result = NATPMP_TRYAGAIN;
        while (result == NATPMP_TRYAGAIN) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            timeval retry{};
            getnatpmprequesttimeout(&natpmp_, &retry);
            const long wait =
                std::min<long>(left.count(), retry.tv_sec * 1000 + retry.tv_usec / 1000);
            pollfd socket{natpmp_.s, POLLIN, 0};
            poll(&socket, 1, static_cast<int>(std::max(wait, 1L)));
            result = readnatpmpresponseorretry(&natpmp_, &response);
        }
        return result;
    }

private:
    natpmp_t natpmp_{};
    bool ready_ = false;
};

}  // namespace

NatPmpRouter::~NatPmpRouter()
{
    Close();
}

Router::Answer NatPmpRouter::Open(std::uint16_t port, std::string& address,
                                  std::uint16_t& publicPort, std::string& why)
{
    Session session;
    if (!session.Ready()) {
        why = "there is no default gateway to ask by NAT-PMP";
        return Answer::NoAnswer;
    }
    natpmpresp_t response{};
    sendpublicaddressrequest(session.Handle());
    int result = session.Answer(response);
    if (result == 0) {
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &response.pnu.publicaddress.addr, text, sizeof text);
        address = text;
        sendnewportmappingrequest(session.Handle(), NATPMP_PROTOCOL_TCP, port, port, Lifetime);
        result = session.Answer(response);
    }
    if (result == 0) {
        mapped_ = port;
        publicPort = response.pnu.newportmapping.mappedpublicport;
        return Answer::Opened;
    }
    if (const std::optional<std::string> refusal = Refusal(result)) {
        why = *refusal;
        return Answer::Refused;
    }
    why = "the router did not answer to NAT-PMP";
    return Answer::NoAnswer;
}

void NatPmpRouter::Close()
{
    if (mapped_ == 0)
        return;
    // A lifetime of 0 removes the mapping (RFC 6886, 3.4).
    Session session;
    if (session.Ready()) {
        natpmpresp_t response{};
        sendnewportmappingrequest(session.Handle(), NATPMP_PROTOCOL_TCP, mapped_, 0, 0);
        session.Answer(response);
    }
    mapped_ = 0;
}

}  // namespace brawl
