#pragma once

#include "battle/Bout.h"
#include "opponent/Computer.h"
#include "opponent/Level.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

namespace brawl {

// The computer as player 2 of one battle window, paced so that people can follow it: about a
// second after the human's move it chooses its own and hands the Bout player 2's key for it
// (97 to 100 for moves 1 to 4), as a key press would. It moves only on player 2's turn while
// the fight runs, and never while a message box is open: then it waits a further delay. A
// child of the window (its timer "tmrComputer" a child of it), it dies with the window and
// leaves no move pending; a move that comes due after the window was unloaded, the fight was
// stopped or a fighter knocked out finds the fight no longer running and is dropped. Its
// thinking runs on the window's thread, so it never starts just before a tick of the fight
// clock: an answer due then waits until just after the tick, and the tick is drawn on time.
class ComputerTurns : public QObject {
    Q_OBJECT
public:
    // The time from the human's move to the computer's.
    static constexpr int DelayMs = 1000;

    // The level the program's player chose for player 2 (--computer), or std::nullopt while two
    // people play. Battle windows made afterwards read it.
    static void SetLevel(std::optional<Level> level);
    static std::optional<Level> ChosenLevel();

    // Plays `level` for player 2 of `bout`, which outlives this object, as does the fight's
    // `clock`. `fightRuns` tells whether a fight is on that neither STOP nor a knock-out has
    // ended, in a loaded window; `press` hands the Bout a key code by the way a key press
    // takes. The computer's own randomness is seeded from std::random_device, never from the
    // fight's random source.
    ComputerTurns(QObject& window, Level level, const Bout& bout, const QTimer& clock,
                  std::function<bool()> fightRuns, std::function<void(std::int16_t keyCode)> press);

    // The human has just moved and given player 2 the turn: the computer answers after
    // DelayMs, counted afresh from now.
    void Answer();
    // The row of the fighter the computer plays when its chooser is empty: 0 to rowCount - 1.
    std::int16_t ChooseFighter(std::int16_t rowCount);

private:
    void Move();

    Computer computer_;
    const Bout& bout_;
    const QTimer& clock_;
    std::function<bool()> fightRuns_;
    std::function<void(std::int16_t)> press_;
    QTimer delay_;
};

}  // namespace brawl
