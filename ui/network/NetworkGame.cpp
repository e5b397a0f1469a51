/*
 * Times the game by a steady clock started at construction, sets the tick timer's period, sends
 * news through the battle window when there is one, and opens this game's window.
 */
#include "ui/network/NetworkGame.h"

#include "ui/screen/form/FormInstances.h"
#include "ui/windows/FrmBattle.h"

namespace brawl {

NetworkGame::NetworkGame()
    : start_(std::chrono::steady_clock::now())
{
    tick_.setInterval(static_cast<int>(KeepAlive::TickEvery.count()));
}

KeepAlive::Millis NetworkGame::Now() const
{
    return std::chrono::duration_cast<KeepAlive::Millis>(std::chrono::steady_clock::now() - start_);
}

void NetworkGame::Tell(const QString& text)
{
    // window_ is a QPointer, so once the window is deleted it reads null and the news goes out
    // with `said` false.
    const bool said = window_ != nullptr;
    if (said)
        window_->Tell(text);
    emit News(text, said);
}

void NetworkGame::OpenWindow()
{
    if (FrmBattle* earlier = FormInstances::Loaded<FrmBattle>())
        earlier->Unload();
    FormInstances::Open<FrmBattle>(static_cast<NetworkSide&>(*this));
}

}  // namespace brawl
