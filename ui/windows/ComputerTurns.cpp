#include "ui/windows/ComputerTurns.h"

#include "opponent/FightState.h"
#include "ui/screen/desktop/MessageBox.h"
#include "ui/windows/PlayerKeys.h"

#include <random>
#include <utility>

namespace brawl {
namespace {

std::optional<Level> chosenLevel;

// An answer is not thought out in the last ClearOfTickMs before a clock tick (a decision takes
// up to about 100 ms, more on a busy machine), but AfterTickMs after it.
constexpr int ClearOfTickMs = 250;
constexpr int AfterTickMs = 50;

}  // namespace

void ComputerTurns::SetLevel(std::optional<Level> level)
{
    chosenLevel = level;
}

std::optional<Level> ComputerTurns::ChosenLevel()
{
    return chosenLevel;
}

ComputerTurns::ComputerTurns(QObject& window, Level level, const Bout& bout, const QTimer& clock,
                             std::function<bool()> fightRuns,
                             std::function<void(std::int16_t keyCode)> press)
    : QObject(&window),
      computer_(level, std::random_device()()),
      bout_(bout),
      clock_(clock),
      fightRuns_(std::move(fightRuns)),
      press_(std::move(press)),
      delay_(this)
{
    delay_.setObjectName(QStringLiteral("tmrComputer"));
    delay_.setSingleShot(true);
    // The move may knock a fighter out and show the message: it is made from the event loop,
    // outside the timer's callback.
    connect(&delay_, &QTimer::timeout, this,
            [this] { MessageBox::RunFromEventLoop(*this, [this] { Move(); }); });
}

void ComputerTurns::Answer()
{
    delay_.start(DelayMs);
}

std::int16_t ComputerTurns::ChooseFighter(std::int16_t rowCount)
{
    return computer_.ChooseFighter(rowCount);
}

void ComputerTurns::Move()
{
    if (bout_.Turn != 2 || !fightRuns_())
        return;
    // Nothing reaches the Bout while a box is open: the answer waits until a delay has
    // passed with none open.
    if (MessageBox::IsOpen()) {
        delay_.start(DelayMs);
        return;
    }
    if (const int toTick = clock_.remainingTime(); clock_.isActive() && toTick < ClearOfTickMs) {
        delay_.start(toTick + AfterTickMs);
        return;
    }
    press_(PlayerKeys::MoveKey(2, computer_.Choose(FightState::Of(bout_, 2))));
}

}  // namespace brawl
