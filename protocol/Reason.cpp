/*
 * Joins both sides' protocol numbers and program versions into the detail text of a version
 * mismatch.
 */
#include "protocol/Reason.h"

namespace brawl {

std::string MismatchDetail(std::int64_t hostProtocol, const std::string& hostProgram,
                           std::int64_t guestProtocol, const std::string& guestProgram)
{
    // Protocols 3 and 4 give "host: protocol 3, program …; guest: protocol 4, program …".
    return "host: protocol " + std::to_string(hostProtocol) + ", program " + hostProgram +
           "; guest: protocol " + std::to_string(guestProtocol) + ", program " + guestProgram;
}

}  // namespace brawl
