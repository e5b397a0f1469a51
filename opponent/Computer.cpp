#include "opponent/Computer.h"

#include "opponent/RotationPlayer.h"

namespace brawl {

Computer::Computer(Level level, std::uint32_t seed)
    : level_(level),
      engine_(seed)
{}

int Computer::Choose(const FightState& state)
{
    return RotationPlayer().Choose(state);
}

std::int16_t Computer::ChooseFighter(std::int16_t rowCount)
{
    return static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, rowCount - 1)(engine_));
}

}  // namespace brawl
