#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <string>

namespace brawl {

class DigitReader;
class FighterTable;
class FrmBattle;

// What the battle window shows at one moment, read from its controls as a player sees them.
struct BattleState {
    static constexpr int Unlit = -1;    // a readout of three BLANK digits
    static constexpr int Garbled = -2;  // a readout that shows no number it could show

    // Reads `window`, which must be loaded.
    static BattleState Read(const FrmBattle& window, DigitReader& digits);

    // The first rule of a single moment that this state breaks, or "" when it keeps them all:
    // START, STOP, the choosers and the clock agree with Choosing or with a fight; every
    // readout shows a number it can show (the clock 0:00 to 5:00, hit points unlit or 000 to
    // 600); the turn lights are lit or dark in their own colours and never both dark; each
    // chooser lists the twenty names of `fighters` sorted without regard to case; a chosen
    // fighter's move list and portrait are the ones its name gives.
    std::string Broken(const FighterTable& fighters) const;

    bool Choosing() const;
    bool Fighting() const;

    bool clockRunning = false;
    bool startEnabled = false;
    bool stopEnabled = false;
    bool choosersEnabled[2] = {false, false};
    int clock = Garbled;  // seconds shown
    int points[2] = {Garbled, Garbled};
    QColor lights[2];
    QStringList items[2];  // the choosers' lists
    QString chosen[2];     // the choosers' texts
    QString moveLists[2];
    bool portraitsShown[2] = {false, false};
    int portrait2Height = 0;  // pixels
    int history = 0;          // lines in the fight history
    QString lastHistory;
};

}  // namespace brawl
