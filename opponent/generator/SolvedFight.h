#pragma once

#include "opponent/PerfectPlay.h"

#include <cstdint>
#include <memory>
#include <string>

namespace brawl {

// The fight from `points` hit points solved exactly, kept in the file `path` between runs:
// read from it when it holds that solution, else solved and written to it (an empty path keeps
// nothing). Solving the whole fight takes minutes and gigabytes; reading it, seconds.
std::unique_ptr<PerfectPlay> SolvedFight(std::int16_t points, const std::string& path);

}  // namespace brawl
