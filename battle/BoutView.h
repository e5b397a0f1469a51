#pragma once

#include <cstdint>
#include <string>

namespace brawl {

// The battle window as the rules drive it. Every call is synchronous; texts are UTF-8
// with CR LF line breaks. Picture numbers are 1 to 10 (10 shows the digit 0).
class BoutView {
public:
    virtual ~BoutView() = default;
    // Modal: returns once the user has dismissed the message.
    virtual void ShowMessage(const std::string& text) = 0;
    // While running, the window calls Bout::Tick once every 1000 ms.
    virtual void SetClockRunning(bool on) = 0;
    virtual void SetChoosersEnabled(bool on) = 0;
    virtual void SetStartEnabled(bool on) = 0;
    virtual void SetStopEnabled(bool on) = 0;
    virtual void ClearHistory() = 0;
    virtual void AddHistory(const std::string& text) = 0;
    virtual void SetMoveCaption(const std::string& text) = 0;
    // A hit-point readout, player 1 or 2, hundreds digit first.
    virtual void SetPointsPictures(std::int16_t player, std::int16_t hundreds, std::int16_t tens,
                                   std::int16_t ones) = 0;
    virtual void SetClockPictures(std::int16_t minutes, std::int16_t tensOfSeconds,
                                  std::int16_t seconds) = 0;
    virtual void SetTurnLight(std::int16_t player, std::uint32_t colour) = 0;  // 0xRRGGBB
    // The text player 1's or 2's fighter chooser shows now; empty before a choice.
    virtual std::string ChosenName(std::int16_t player) = 0;
};

}  // namespace brawl
