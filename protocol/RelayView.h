#pragma once

#include "battle/BoutView.h"
#include "protocol/HostSession.h"

#include <cstdint>
#include <string>

namespace brawl {

// The host's Bout's view in a network game: every call goes to the host's own window and, as a
// message, to the guest through the session. A message box opens on the guest's screen as it
// opens on the host's, and closes on both when the host's player dismisses it. ChosenName is
// answered by the host's window alone, whose chooser 2 follows the guest's accepted choices;
// the guest is never asked.
class RelayView final : public BoutView {
public:
    // Both outlive the view.
    RelayView(BoutView& local, HostSession& session);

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

private:
    BoutView& local_;
    HostSession& session_;
};

}  // namespace brawl
