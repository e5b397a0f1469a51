/*
 * Picks a move from 1 to 4 uniformly with its own seeded generator, ignoring the state.
 */
#include "opponent/RandomPlayer.h"

namespace brawl {

RandomPlayer::RandomPlayer(std::uint32_t seed)
    : engine_(seed)
{}

int RandomPlayer::Choose(const FightState&)
{
    return std::uniform_int_distribution<int>(1, 4)(engine_);
}

}  // namespace brawl
