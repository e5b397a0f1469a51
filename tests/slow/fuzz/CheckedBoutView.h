#pragma once

#include "battle/BoutView.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace brawl {

// Stops the process with `what` on stderr: a broken invariant is a crash to the fuzzer
// and a failure to the corpus replay.
[[noreturn]] inline void Broken(const char* what)
{
    std::fprintf(stderr, "battle invariant broken: %s\n", what);
    std::abort();
}

inline void Require(bool holds, const char* what)
{
    if (!holds) {
        Broken(what);
    }
}

// A BoutView that keeps what the battle window would show and checks every call as it
// arrives: picture numbers 1 to 10, hit-point readouts 000 to 600, clock readouts 0:00 to
// 5:00, turn lights in their own colour or black, and the history cleared only while
// `inStart` is set. It starts in the window's design state: clock stopped, START and the
// choosers enabled, STOP disabled, both readouts not yet shown.
class CheckedBoutView final : public BoutView {
public:
    bool clockRunning = false;
    bool startEnabled = true;
    bool stopEnabled = false;
    bool choosersEnabled = true;
    bool inStart = false;
    long historyLines = 0;
    std::string lastHistory;
    std::string caption;
    int points[3] = {-1, -1, -1};  // readout value by player; -1 until first shown
    int clock = -1;                // readout in seconds; -1 until first shown
    int clockShown = 0;            // SetClockPictures calls so far
    std::string names[3];

    void ShowMessage(const std::string& text) override
    {
        Require(text == "Game Over." || (text.rfind("GAME OVER!  ", 0) == 0 && text.size() >= 20 &&
                                         text.compare(text.size() - 8, 8, " WINS!!!") == 0),
                "a message other than the two end-of-fight messages");
    }
    void SetClockRunning(bool on) override { clockRunning = on; }
    void SetChoosersEnabled(bool on) override { choosersEnabled = on; }
    void SetStartEnabled(bool on) override { startEnabled = on; }
    void SetStopEnabled(bool on) override { stopEnabled = on; }
    void ClearHistory() override
    {
        Require(inStart, "the history was cleared outside START");
        historyLines = 0;
        lastHistory.clear();
    }
    void AddHistory(const std::string& text) override
    {
        Require(!text.empty(), "an empty history line");
        ++historyLines;
        lastHistory = text;
    }
    void SetMoveCaption(const std::string& text) override { caption = text; }
    void SetPointsPictures(std::int16_t player, std::int16_t hundreds, std::int16_t tens,
                           std::int16_t ones) override
    {
        Require(player == 1 || player == 2, "a hit-point readout for no player");
        const int value = 100 * Digit(hundreds) + 10 * Digit(tens) + Digit(ones);
        Require(value <= 600, "a hit-point readout above 600");
        points[player] = value;
    }
    void SetClockPictures(std::int16_t minutes, std::int16_t tensOfSeconds,
                          std::int16_t seconds) override
    {
        Require(Digit(tensOfSeconds) <= 5, "a clock readout with 60 or more seconds");
        const int value = 60 * Digit(minutes) + 10 * Digit(tensOfSeconds) + Digit(seconds);
        Require(value <= 300, "a clock readout above 5:00");
        clock = value;
        ++clockShown;
    }
    void SetTurnLight(std::int16_t player, std::uint32_t colour) override
    {
        Require(player == 1 || player == 2, "a turn light for no player");
        const std::uint32_t lit = player == 1 ? 0xFF0000u : 0x0000FFu;
        Require(colour == lit || colour == 0x000000u, "a turn light in a foreign colour");
    }
    std::string ChosenName(std::int16_t player) override
    {
        Require(player == 1 || player == 2, "a chooser asked for no player");
        return names[player];
    }

private:
    // The digit a picture number shows (10 shows 0); anything outside 1..10 is broken.
    static int Digit(std::int16_t picture)
    {
        Require(picture >= 1 && picture <= 10, "a digit picture number outside 1..10");
        return picture % 10;
    }
};

}  // namespace brawl
