#pragma once

#include "battle/Bout.h"
#include "battle/BoutView.h"
#include "battle/RandomSource.h"
#include "opponent/Level.h"
#include "ui/screen/form/Form.h"
#include "ui/windows/NetworkSide.h"

#include <cstdint>
#include <memory>
#include <string>

namespace brawl {

class ComputerTurns;

// The game's main window: two fighter choosers, START and STOP, the fight clock, both
// hit-point readouts, the turn lights, the last move and the fight history. It owns the
// fight's Bout, hands it every START and STOP click, clock tick and key press (key preview:
// the key then still reaches the focused control), and is the view the Bout drives. The window
// itself only shows a chosen fighter's move list and portrait and opens the profile viewer.
// Closing it ends a running fight silently: the Bout and the clock go with the window.
// Screen readers hear each move's sentence and then the hit points it changed, wherever the
// keyboard is, and read the hit points, the remaining time and whose turn it is in words.
// When a level was chosen for the computer (see ComputerTurns), the computer is player 2: it
// plays the fighter in chooser 2, picks one there at START when it is empty, and player 2's
// keys do nothing.
// In a fight over the network (see NetworkSide) the window shows one computer's side: every move
// key there, of the main keyboard or the keypad, and every pad is the local player's, only the
// local player's chooser can be changed, and the other player's choices come from the network.
class FrmBattle : public Form, private BoutView {
public:
    // The damage rolls come from the program's clock-seeded random source.
    FrmBattle();
    // The damage rolls come from `random` (not null), which the window owns.
    explicit FrmBattle(std::unique_ptr<RandomSource> random);
    // One computer's side of a fight over the network, which outlives the window or leaves it
    // first (LeaveNetwork); the damage rolls, on the host's, come from the clock-seeded source.
    explicit FrmBattle(NetworkSide& side);
    // The design and control table the window is built from, for tools that must know where
    // its controls lie (see Placement).
    static const FormDesign& Layout();
    ~FrmBattle() override;

    // Whether a fight is running: its clock runs from START until the fight has ended (paused
    // or not).
    bool Fighting() const;

    // What the network side of the window hands it of the other player, from the event loop:
    // chooser `player` shows the fighter in table row `row` (-1: none).
    void ShowChosen(std::int16_t player, std::int16_t row);
    // The other player's key (their move's code for the Bout), START and STOP, on the host.
    void Press(std::int16_t keyCode);
    void ClickStart();
    void ClickStop();
    // While the other player's link is lost the fight waits: its clock stands and no move is
    // taken; the time and the turn go on from where they stood.
    void SetPaused(bool on);
    // Closes the open message box, as its OK would (the host's player closed theirs).
    void CloseMessage();
    // Has a screen reader speak the network's news (the other player joined, left, came back).
    void Tell(const QString& news);
    // The host goes on without the network: the computer plays player 2 at `level` from here.
    void PlayPlayer2ByComputer(Level level);
    // The network side is gone or done with the window: the window refers to it no more.
    void LeaveNetwork();

private:
    FrmBattle(std::unique_ptr<RandomSource> random, NetworkSide* side);

    void Form_Load() override;
    void Form_KeyDown(std::int16_t keyCode) override;
    void CmdStart_Click();
    void CmdStop_Click();
    void tmrGameClock_Timer();
    void CmdProfile_Click();
    void CmbChar01_Click();
    void CmbChar02_Click();

    // START and STOP as the window's own Bout takes them, from whichever player.
    void StartFight();
    void StopFight();
    // A move key in a fight over the network: `fightCode` as PlayerKeys::ForFight gave it.
    void NetworkKeyDown(std::int16_t fightCode);
    // Whether the window's own Bout plays the fight: not on the guest's computer.
    bool PlaysHere() const;
    // Whether `player`'s chooser, keys and pads are this computer's.
    bool IsLocal(std::int16_t player) const;
    // The fight clock's timer runs while the Bout's clock runs here, unless the fight waits.
    void RunTimer();

    // Whether a fight is on that neither STOP nor a knock-out has ended, and that is not paused.
    bool FightRuns() const;
    // Shows the move list and portrait of the fighter chosen for `player` (1 or 2).
    void ShowChosenFighter(std::int16_t player);
    // Gives screen readers what the turn lights show: whose turn it is, or that both players
    // are ready while both are lit.
    void DescribeTurn();
    // Whose turn it is in the fight, in words: "Player 1's turn".
    QString TurnInWords() const;
    // What the turn lights show, in words: whose turn it is, or that both players are ready.
    QString LightsInWords() const;
    // A choice in `player`'s chooser: over the network, the local player's goes to the side.
    void ChooserClicked(std::int16_t player);
    // Gives screen readers the hit points `shown` on `player`'s readout, and says them when
    // they changed.
    void ReadPoints(std::int16_t player, int shown);

    void ShowMessage(const std::string& text) override;
    void SetClockRunning(bool on) override;
    void SetChoosersEnabled(bool on) override;
    void SetStartEnabled(bool on) override;
    void SetStopEnabled(bool on) override;
    void ClearHistory() override;
    void AddHistory(const std::string& text) override;
    void SetMoveCaption(const std::string& text) override;
    void SetPointsPictures(std::int16_t player, std::int16_t hundreds, std::int16_t tens,
                           std::int16_t ones) override;
    void SetClockPictures(std::int16_t minutes, std::int16_t tensOfSeconds,
                          std::int16_t seconds) override;
    void SetTurnLight(std::int16_t player, std::uint32_t colour) override;
    std::string ChosenName(std::int16_t player) override;

    // Declared before the Bout, which uses it, so that it outlives the Bout.
    std::unique_ptr<RandomSource> random_;
    Bout bout_;
    bool clockRunning_ = false;
    bool stopped_ = false;               // STOP was clicked in this fight
    ComputerTurns* computer_ = nullptr;  // the window's child, while the computer is player 2
    NetworkSide* network_ = nullptr;     // in a fight over the network
    bool paused_ = false;                // the other player's link is lost
};

}  // namespace brawl
