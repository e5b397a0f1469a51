/*
 * Builds a BattleState by reading the battle window's controls by name, and judges that state
 * against the rules that hold at a single moment. Read takes each side's chooser, move list,
 * portrait, hit-point digits and turn light from the Sides table. It turns the clock and hit-point
 * pictures into numbers, or into the Unlit and Garbled markers, through the DigitReader, and
 * records the length and last line of the history. Broken checks the phase first, then the clock,
 * then each side in turn, and returns the first failure as text. Choosing and Fighting are the
 * only two phases it accepts.
 */
#include "BattleState.h"

#include "tests/support/screen/DigitReader.h"

#include "data/FighterTable.h"
#include "data/PortraitKey.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/controls/Label.h"
#include "ui/screen/controls/Picture.h"
#include "ui/screen/controls/Rectangle.h"
#include "ui/screen/controls/Timer.h"
#include "ui/screen/design/Twips.h"
#include "ui/windows/FrmBattle.h"

#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace brawl {
namespace {

// Control names for one player's side of the battle window; points holds the three digit pictures
// of the hit points, hundreds first, because Points weights the first by 100.
struct SideControls {
    const char* chooser;
    const char* moveList;
    const char* portrait;
    const char* light;
    std::array<const char*, 3> points;
};

// Index 0 is player 1 and index 1 is player 2. Read and Broken use the same index into the state's
// two-element arrays, so this order decides which player a message names.
constexpr SideControls Sides[] = {
    {"CmbChar01",
     "LblChar1Attack",
     "ImgChar01",
     "ShpBacklight1",
     {"ImgChar11", "ImgChar12", "ImgChar13"}},
    {"CmbChar02",
     "LblChar2attack",
     "ImgChar02",
     "ShpBacklight2",
     {"ImgChar21", "ImgChar22", "ImgChar23"}},
};

// The minute, tens-of-seconds and seconds pictures, in the order ClockSeconds weights them.
constexpr std::array<const char*, 3> ClockDigits{"ImgMin", "ImgSec10", "ImgSec1"};

// The colour each side's turn light shows when lit, indexed like Sides; Broken accepts a light
// only in its own side's colour or in Dark.
const QColor LitColours[] = {QColor::fromRgb(0xFF0000), QColor::fromRgb(0x0000FF)};
const QColor Dark = QColor::fromRgb(0x000000);

// Reads each named picture into the slot of the same index. A slot keeps whatever the reader
// returns, so a blank or unreadable picture reaches AllDigits and Points as that value.
std::array<int, 3> DigitsOf(const FrmBattle& window, const std::array<const char*, 3>& names,
                            DigitReader& digits)
{
    std::array<int, 3> shown{};
    for (std::size_t i = 0; i < names.size(); ++i)
        shown[i] = digits.Read(window.Control<Picture>(names[i]));
    return shown;
}

// True only when no slot is negative.
bool AllDigits(const std::array<int, 3>& shown)
{
    return std::ranges::all_of(shown, [](int d) { return d >= 0; });
}

// m:ss as seconds; Garbled unless it is a time the clock can show (0:00 to 5:00).
int ClockSeconds(const std::array<int, 3>& shown)
{
    // shown[1] is the tens of seconds, so any value above 5 cannot be part of a time.
    if (!AllDigits(shown) || shown[1] > 5)
        return BattleState::Garbled;
    // For example, digits 4, 3, 7 give 4*60 + 30 + 7 = 277 seconds, while 5, 0, 1 give 301, which
    // is past five minutes and so Garbled.
    const int seconds = shown[0] * 60 + shown[1] * 10 + shown[2];
    return seconds <= 300 ? seconds : BattleState::Garbled;
}

// Hit points as shown; Unlit before the first START, Garbled unless 000 to 600.
int Points(const std::array<int, 3>& shown)
{
    // Only a readout of all three blank counts as unlit; a mix of blank pictures and digits must
    // pass the digit test that follows.
    if (std::ranges::all_of(shown, [](int d) { return d == DigitReader::Blank; }))
        return BattleState::Unlit;
    if (!AllDigits(shown))
        return BattleState::Garbled;
    // For example, 5, 8, 0 give 580, while 6, 0, 1 give 601, which is over the 600 cap and so
    // Garbled.
    const int points = shown[0] * 100 + shown[1] * 10 + shown[2];
    return points <= 600 ? points : BattleState::Garbled;
}

// Keeps the list order, because Broken compares the two sides' lists item by item and checks that
// each is sorted.
QStringList Items(const Chooser& chooser)
{
    QStringList items;
    for (int i = 0; i < chooser.count(); ++i)
        items << chooser.itemText(i);
    return items;
}

std::string Text(const QString& text)
{
    return text.toStdString();
}

}  // namespace

// The clock is read once; every other control comes from Sides[side], so each two-element array in
// the state is indexed by player.
BattleState BattleState::Read(const FrmBattle& window, DigitReader& digits)
{
    BattleState state;
    state.clockRunning = window.Control<Timer>("tmrGameClock").Enabled();
    state.startEnabled = window.Control<QPushButton>("CmdStart").isEnabled();
    state.stopEnabled = window.Control<QPushButton>("CmdStop").isEnabled();
    state.clock = ClockSeconds(DigitsOf(window, ClockDigits, digits));
    for (std::size_t side = 0; side < 2; ++side) {
        const SideControls& controls = Sides[side];
        const auto& chooser = window.Control<Chooser>(controls.chooser);
        state.choosersEnabled[side] = chooser.isEnabled();
        state.items[side] = Items(chooser);
        state.chosen[side] = chooser.Text();
        state.moveLists[side] = window.Control<Label>(controls.moveList).Caption();
        state.portraitsShown[side] = !window.Control<Picture>(controls.portrait).isHidden();
        state.points[side] = Points(DigitsOf(window, controls.points, digits));
        state.lights[side] = window.Control<Rectangle>(controls.light).FillColour();
    }
    // Only player 2's portrait height is kept, because Broken checks that it is cut to 2280 twips.
    state.portrait2Height = window.Control<Picture>("ImgChar02").height();
    const auto& history = window.Control<QListWidget>("LstComments");
    state.history = history.count();
    // lastHistory stays empty when the history is empty, so item(count - 1) is never asked of an
    // empty list.
    if (state.history > 0)
        state.lastHistory = history.item(state.history - 1)->text();
    return state;
}

// The phase between fights: clock stopped, START on, STOP off and both choosers on, all five at
// once.
bool BattleState::Choosing() const
{
    return !clockRunning && startEnabled && !stopEnabled && choosersEnabled[0] &&
           choosersEnabled[1];
}

// Each of the five controls is the opposite of its value in Choosing, so no state can be both.
bool BattleState::Fighting() const
{
    return clockRunning && !startEnabled && stopEnabled && !choosersEnabled[0] &&
           !choosersEnabled[1];
}

// Checks run in a fixed order and stop at the first failure, so a state with several faults
// reports only the earliest. The phase comes first because every later rule holds in both phases.
std::string BattleState::Broken(const FighterTable& fighters) const
{
    if (!Choosing() && !Fighting()) {
        return "clock " + std::string(clockRunning ? "running" : "stopped") + ", START " +
               (startEnabled ? "on" : "off") + ", STOP " + (stopEnabled ? "on" : "off") +
               ", choosers " + (choosersEnabled[0] ? "on" : "off") + "/" +
               (choosersEnabled[1] ? "on" : "off") + ": no phase looks like this";
    }
    if (clock == Garbled)
        return "the clock shows no time from 0:00 to 5:00";
    for (std::size_t side = 0; side < 2; ++side) {
        const std::string player = "player " + std::to_string(side + 1);
        if (points[side] == Garbled)
            return player + "'s hit points show neither BLANK nor 000 to 600";
        if (lights[side] != LitColours[side] && lights[side] != Dark)
            return player + "'s turn light is " + Text(lights[side].name());
        // Side 0 is compared with itself here, and side 1 must equal side 0 item by item.
        if (items[side].size() != FighterTable::RowCount)
            return player + "'s chooser holds " + std::to_string(items[side].size()) + " names";
        if (items[side] != items[0])
            return "the choosers list different names";
        for (const QString& item : items[side]) {
            // Every name must be found among the table's rows 0 to RowCount - 1.
            if (!fighters.FindFighterRow(Text(item), FighterTable::RowCount - 1))
                return player + "'s chooser lists " + Text(item) + ", who is no fighter";
        }
        // Each name must sort strictly before the next without regard to case, so a repeated name,
        // even one that differs only in case, also fails.
        for (qsizetype i = 1; i < items[side].size(); ++i) {
            if (items[side][i - 1].compare(items[side][i], Qt::CaseInsensitive) >= 0)
                return player + "'s chooser is not sorted at " + Text(items[side][i]);
        }
        // An empty chooser text means no fighter is chosen yet, so there is no move list or
        // portrait to match.
        if (chosen[side].isEmpty())
            continue;
        const std::string name = Text(chosen[side]);
        // Falls back to row 0 when the chosen text is not found in the table.
        const std::int16_t row =
            fighters.FindFighterRow(name, FighterTable::RowCount - 1).value_or(0);
        if (Text(moveLists[side]) != fighters.ChangeAttack(name, row))
            return player + "'s move list is not that of " + name;
        // The portrait must be shown exactly when PortraitKey gives a key for the name.
        if (portraitsShown[side] != PortraitKey(name).has_value())
            return player + "'s portrait is " + (portraitsShown[side] ? "shown" : "hidden") +
                   " for " + name;
    }
    // Each light has already passed its own test, so here it is either its colour or Dark.
    if (lights[0] == Dark && lights[1] == Dark)
        return "both turn lights are dark";
    // The height is checked only once player 2 has a fighter chosen; PixelsOf turns the 2280 twips
    // into the pixel height expected.
    if (!chosen[1].isEmpty() && portrait2Height != PixelsOf(2280))
        return "player 2's portrait is not cut to 2280 twips";
    return {};
}

}  // namespace brawl
