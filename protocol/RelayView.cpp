/*
 * Mirrors each view call of the host's battle onto two screens. It first sends the matching
 * message through the HostSession, then makes the same call on the host's own window. Numbers
 * travel in the message's number list in parameter order, and texts in its text. ChosenName is the
 * one call that sends nothing.
 */
#include "protocol/RelayView.h"

namespace brawl {

RelayView::RelayView(BoutView& local, HostSession& session)
    : local_(local),
      session_(session)
{}

void RelayView::ShowMessage(const std::string& text)
{
    // The guest's box opens before the host's own ShowMessage call runs. BoxClosed follows only
    // once that call returns, so the guest's box stays up for as long as the host's call lasts.
    session_.Show({MessageKind::ShowMessage, {}, text});
    local_.ShowMessage(text);
    session_.Show({MessageKind::BoxClosed, {}, {}});
}

void RelayView::SetClockRunning(bool on)
{
    session_.Show({MessageKind::SetClockRunning, {on}, {}});
    local_.SetClockRunning(on);
}

void RelayView::SetChoosersEnabled(bool on)
{
    session_.Show({MessageKind::SetChoosersEnabled, {on}, {}});
    local_.SetChoosersEnabled(on);
}

void RelayView::SetStartEnabled(bool on)
{
    session_.Show({MessageKind::SetStartEnabled, {on}, {}});
    local_.SetStartEnabled(on);
}

void RelayView::SetStopEnabled(bool on)
{
    session_.Show({MessageKind::SetStopEnabled, {on}, {}});
    local_.SetStopEnabled(on);
}

void RelayView::ClearHistory()
{
    session_.Show({MessageKind::ClearHistory, {}, {}});
    local_.ClearHistory();
}

void RelayView::AddHistory(const std::string& text)
{
    session_.Show({MessageKind::AddHistory, {}, text});
    local_.AddHistory(text);
}

void RelayView::SetMoveCaption(const std::string& text)
{
    session_.Show({MessageKind::SetMoveCaption, {}, text});
    local_.SetMoveCaption(text);
}

void RelayView::SetPointsPictures(std::int16_t player, std::int16_t hundreds, std::int16_t tens,
                                  std::int16_t ones)
{
    // The player goes first in the number list, and that is where ScreenRecord keys points per
    // player.
    session_.Show({MessageKind::SetPointsPictures, {player, hundreds, tens, ones}, {}});
    local_.SetPointsPictures(player, hundreds, tens, ones);
}

void RelayView::SetClockPictures(std::int16_t minutes, std::int16_t tensOfSeconds,
                                 std::int16_t seconds)
{
    session_.Show({MessageKind::SetClockPictures, {minutes, tensOfSeconds, seconds}, {}});
    local_.SetClockPictures(minutes, tensOfSeconds, seconds);
}

void RelayView::SetTurnLight(std::int16_t player, std::uint32_t colour)
{
    session_.Show({MessageKind::SetTurnLight, {player, colour}, {}});
    local_.SetTurnLight(player, colour);
}

std::string RelayView::ChosenName(std::int16_t player)
{
    // A question about the host's own screen, so nothing is sent.
    return local_.ChosenName(player);
}

}  // namespace brawl
