#pragma once

#include "network/NetworkModule.h"
#include "protocol/HostEvents.h"
#include "protocol/HostSession.h"
#include "protocol/RelayView.h"
#include "ui/network/NetworkGame.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brawl {

class FrmBattle;

// A game hosted at this computer: its listening socket, the host's session and, once the guest
// has the seat, the host's side of the battle window (player 1 here), which it opens then. The
// guest's checked choices reach the window from the event loop, and wait while a message box is
// open; a lost guest pauses the fight until it comes back or the rejoin time is over, and then the
// host's player chooses between the computer and the end of the fight. While the seat is free the
// game is announced on the local network; on the player's request the router forwards its port.
// What happens is told as News, in words for the network window and screen readers.
class HostGame final : public NetworkGame,
                       private HostLinkEvents,
                       private HostEvents,
                       private PublisherEvents,
                       private ForwardEvents {
    Q_OBJECT
public:
    // `program` is the program's version text.
    HostGame(const NetworkModule& module, const std::string& program);
    ~HostGame() override;

    // Listens on `port` and announces the game on the local network; false with `error` in
    // words when it cannot listen.
    bool Listen(std::uint16_t port, std::string& error);
    // Asks the router to forward the port to this computer, until the game ends.
    void ForwardPort();
    std::uint16_t Port() const;
    QString Code() const;
    std::vector<std::string> Addresses() const;
    // Whether the seat is still free (for publishing the game).
    bool SeatFree() const;

    // After GuestLeft: the computer plays player 2 at the normal level, or the fight ends now.
    void FinishAgainstComputer();
    void EndFight();

    std::int16_t LocalPlayer() const override;
    BoutView& ViewOf(BoutView& window) override;
    void Attach(FrmBattle& window, const Bout& bout, BoutView& view) override;
    void Detach() override;
    Take Chose(std::int16_t row) override;
    Take Moved(int move) override;
    Take Started() override;
    Take Stopped() override;
    void BoxDismissed() override;

signals:
    // The join code changed after wrong guesses; the window that shows the code tells the news,
    // in which a reader spells the code.
    void CodeReplaced(const QString& code);
    // The guest took the seat; sent before the news that says so.
    void GuestSeated();
    // The guest will not come back: the host's player chooses what becomes of the fight.
    void GuestLeft();
    // The router forwards the port: a guest elsewhere connects at `address`.
    void Forwarded(const QString& address);

private:
    // HostLinkEvents, from the sockets' callbacks.
    void Opened(LinkId link) override;
    void Received(LinkId link, std::span<const std::uint8_t> bytes) override;
    void Closed(LinkId link) override;
    void TurnedAway(const Fault& why) override;
    void CodeChanged(const std::string& code) override;
    // HostEvents, from within the session's calls.
    void GuestChose(std::int16_t row) override;
    void GuestPressed(std::int16_t keyCode) override;
    void GuestStarted() override;
    void GuestStopped() override;
    void GuestJoined() override;
    void GuestDropped() override;
    void GuestBack() override;
    void GuestGone(const Fault& why) override;
    void Refused(const Fault& why) override;
    // PublisherEvents and ForwardEvents, from the event loop.
    void Published(const std::string& name) override;
    void NotPublished(const std::string& why) override;
    void Opened(const std::string& address, std::uint16_t port) override;
    void Refused(const std::string& why) override;

    // Runs `action` on the window from the event loop, once no message box is open.
    void OnWindow(std::function<void(FrmBattle&)> action);
    bool Paused() const;

    const NetworkModule& module_;
    std::string program_;
    std::unique_ptr<HostLink> link_;
    std::unique_ptr<HostSession> session_;
    std::unique_ptr<RelayView> relay_;
    std::unique_ptr<GamePublisher> publisher_;
    std::unique_ptr<PortForward> forward_;
    std::deque<std::function<void(FrmBattle&)>> held_;  // while a box is open
    bool gone_ = false;                                 // the guest will not come back
};

}  // namespace brawl
