#pragma once

#include "protocol/Reason.h"

#include <QString>

namespace brawl {

// Why a connection was turned away or a link closed, in words a player understands, with the
// detail the closing side gave: "a wrong join code: the join code did not match (from 10.0.0.2)".
QString FaultWords(const Fault& why);

}  // namespace brawl
