#pragma once

#include "protocol/Reason.h"

#include <QString>

namespace brawl {

// Why a connection was turned away or a link closed, in words a player understands, with the
// detail the closing side gave: "a wrong join code", "another version of the game (host: …)".
QString FaultWords(const Fault& why);

}  // namespace brawl
