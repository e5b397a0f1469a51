#pragma once

#include "protocol/KeepAlive.h"
#include "ui/windows/NetworkSide.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>

namespace brawl {

class FrmBattle;

// What the host's and the guest's games share: the battle window that shows the game, the clock
// their sessions keep time by, the timer that ticks them, and the news.
class NetworkGame : public QObject, public NetworkSide {
    Q_OBJECT
signals:
    // Something the players should know, in a sentence; `said` when the battle window has had
    // screen readers say it already (the network window then shows it without saying it again).
    void News(const QString& text, bool said);

protected:
    // The clock starts now; the timer ticks every KeepAlive::TickEvery once started.
    NetworkGame();

    // The time since the game began, by which its session keeps time.
    KeepAlive::Millis Now() const;
    // Tells the news once to screen readers: through the battle window while it is open, where
    // the keyboard is during a fight, else through the network window.
    void Tell(const QString& text);
    // Opens this game's battle window; a battle window of an earlier game gives way to it.
    void OpenWindow();

    QPointer<FrmBattle> window_;
    QTimer tick_;

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace brawl
