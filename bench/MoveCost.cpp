// The work of a key press in the battle window, for callgrind: a fight as the speed benchmark
// plays it (both players on "Frantic Sigil Torvel Q", player 1 on the number row, player 2 on
// the keypad, plain hit / guard / weaken / guard), each move handled and drawn to the window
// before the next. Only moves 9 to 40, when the four-line history list is full, are counted:
//
//   xvfb-run -a valgrind --tool=callgrind --collect-atstart=no bench/brawl_move_cost
//
// and callgrind's "Collected" figure divided by 32 is the instructions of one move. Every roll
// is 0.5 and the fight clock stands still, so the count is the same from run to run.
#include "battle/RandomSource.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/controls/Timer.h"
#include "ui/screen/program/Application.h"
#include "ui/windows/FrmBattle.h"

#include <QPushButton>
#include <QTest>

#include <valgrind/callgrind.h>

#include <array>
#include <cstdio>
#include <memory>

namespace {

// The same roll every time, so that every run makes the same fight.
class SteadyRoll final : public brawl::RandomSource {
public:
    float NextRandom() override { return 0.5f; }
    void SeedRandomFromClock() override {}
};

constexpr int Moves = 40;
constexpr int CountedFrom = 8;                   // the history list is full from here on
constexpr std::array<int, 4> Cycle{1, 4, 2, 4};  // a plain hit, guard, weaken, guard
constexpr const char* Fighter = "Frantic Sigil Torvel Q";

// Handles everything the event loop holds, painting included, so a move is drawn before the
// next one starts.
void Drain()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    brawl::Application app(argc, argv);
    brawl::FrmBattle window(std::make_unique<SteadyRoll>());
    window.Show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fputs("brawl_move_cost: the battle window never became active\n", stderr);
        return 1;
    }
    for (const char* chooser : {"CmbChar02", "CmbChar01"}) {
        auto& choice = window.Control<brawl::Chooser>(chooser);
        choice.setCurrentIndex(choice.findText(QString::fromLatin1(Fighter)));
        emit choice.activated(choice.currentIndex());
    }
    window.Control<QPushButton>("CmdStart").click();
    window.Control<brawl::Timer>("tmrGameClock").SetEnabled(false);
    Drain();
    for (int move = 0; move < Moves; ++move) {
        const int kind = Cycle[static_cast<std::size_t>(move / 2) % Cycle.size()];
        const auto key = static_cast<Qt::Key>(Qt::Key_1 + kind - 1);
        const Qt::KeyboardModifiers pad = move % 2 == 0 ? Qt::NoModifier : Qt::KeypadModifier;
        if (move == CountedFrom)
            CALLGRIND_TOGGLE_COLLECT;
        QTest::keyClick(window.windowHandle(), key, pad);
        Drain();
    }
    CALLGRIND_TOGGLE_COLLECT;
    return 0;
}
