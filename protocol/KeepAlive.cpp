/*
 * Tracks when a link last heard and last sent anything, and compares both against the caller's
 * time.
 */
#include "protocol/KeepAlive.h"

namespace brawl {

KeepAlive::KeepAlive(Millis now)
    : heard_(now),
      sent_(now)
{}

void KeepAlive::Heard(Millis now)
{
    heard_ = now;
}

void KeepAlive::Sent(Millis now)
{
    sent_ = now;
}

bool KeepAlive::SendDue(Millis now) const
{
    return now - sent_ >= SendEvery;
}

bool KeepAlive::Dead(Millis now) const
{
    return now - heard_ >= SilenceLimit;
}

}  // namespace brawl
