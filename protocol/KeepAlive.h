#pragma once

#include <chrono>

namespace brawl {

// The keep-alive rules of one link, over times the caller gives (any steady clock's reading):
// each side sends something at least every SendEvery, so a link on which nothing has been heard
// for SilenceLimit is dead. Called at least every TickEvery, the owner notices a dead link at
// most SilenceLimit + TickEvery after the last thing heard, within 5 seconds of the link's end.
class KeepAlive {
public:
    using Millis = std::chrono::milliseconds;
    static constexpr Millis SendEvery{1000};
    static constexpr Millis SilenceLimit{4000};
    static constexpr Millis TickEvery{250};

    explicit KeepAlive(Millis now);

    void Heard(Millis now);
    void Sent(Millis now);
    // Whether the owner should send a keep-alive now: nothing sent for SendEvery.
    bool SendDue(Millis now) const;
    // Whether nothing has been heard for SilenceLimit.
    bool Dead(Millis now) const;

private:
    Millis heard_;
    Millis sent_;
};

}  // namespace brawl
