#pragma once

#include "battle/BoutView.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace brawl {

// A BoutView that writes every call, in order, as one line of text, and answers
// ChosenName from `names` (index 1 and 2).
class RecordingBoutView final : public BoutView {
public:
    std::vector<std::string> calls;
    // Sized three so that player numbers 1 and 2 index it directly.
    std::string names[3];

    // The calls recorded since the last Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    void ShowMessage(const std::string& text) override { calls.push_back("message: " + text); }
    void SetClockRunning(bool on) override { calls.push_back(Switch("clock", on)); }
    void SetChoosersEnabled(bool on) override { calls.push_back(Switch("choosers", on)); }
    void SetStartEnabled(bool on) override { calls.push_back(Switch("start", on)); }
    void SetStopEnabled(bool on) override { calls.push_back(Switch("stop", on)); }
    void ClearHistory() override { calls.push_back("clear history"); }
    void AddHistory(const std::string& text) override { calls.push_back("history: " + text); }
    void SetMoveCaption(const std::string& text) override { calls.push_back("caption: " + text); }
    void SetPointsPictures(std::int16_t player, std::int16_t hundreds, std::int16_t tens,
                           std::int16_t ones) override
    {
        // For example, player 1 showing pictures 1, 2 and 0 records "points 1: 1 2 0".
        calls.push_back("points " + std::to_string(player) + ": " + Pictures(hundreds, tens, ones));
    }
    void SetClockPictures(std::int16_t minutes, std::int16_t tensOfSeconds,
                          std::int16_t seconds) override
    {
        calls.push_back("time: " + Pictures(minutes, tensOfSeconds, seconds));
    }
    void SetTurnLight(std::int16_t player, std::uint32_t colour) override
    {
        char hex[8];
        // Zero-padded upper-case hex, so 0x00FF00 gives "#00FF00"; the buffer holds six digits and
        // the terminator, and snprintf cuts anything longer to fit.
        std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(colour));
        calls.push_back("light " + std::to_string(player) + ": #" + hex);
    }
    std::string ChosenName(std::int16_t player) override { return names[player]; }

private:
    static std::string Switch(const char* what, bool on)
    {
        // Gives lines such as "clock on" or "start off".
        return std::string(what) + (on ? " on" : " off");
    }
    static std::string Pictures(int a, int b, int c)
    {
        return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c);
    }
};

}  // namespace brawl
