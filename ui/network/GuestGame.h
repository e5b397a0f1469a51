#pragma once

#include "network/NetworkModule.h"
#include "protocol/GuestScreen.h"
#include "protocol/GuestSession.h"
#include "ui/network/NetworkGame.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brawl {

class FrmBattle;

// A game joined from this computer: the connection to the host, the guest's session on it and,
// once the host gave the seat, the guest's side of the battle window (player 2 here), which shows
// the host's fight and sends the local player's choices. A lost link is joined again on its own,
// with the same code and the seat's token, for as long as the host holds the seat; the fight
// waits meanwhile. What happens is told as News.
class GuestGame final : public NetworkGame, private GuestLinkEvents, private GuestScreen {
    Q_OBJECT
public:
    // `program` is the program's version text.
    GuestGame(const NetworkModule& module, std::string program);
    ~GuestGame() override;

    // Connects to the game at `address`, `port` with the join code `code`.
    void Join(const std::string& address, std::uint16_t port, const std::string& code);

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
    // The game could not be joined, is over, or was left: why, in words.
    void Over(const QString& why);

private:
    // GuestLinkEvents, from the socket's callbacks.
    void Opened(LinkId link) override;
    void Received(LinkId link, std::span<const std::uint8_t> bytes) override;
    void Closed(LinkId link) override;
    void Failed(const Fault& why) override;
    // GuestScreen, from within the session's calls.
    BoutView& Welcomed() override;
    void ShowChosen(std::int16_t player, std::int16_t row) override;
    void CloseMessage() override;
    void Ended(const Fault& why) override;

    // Connects again after a lost link, while the host may still hold the seat.
    void Rejoin();

    const NetworkModule& module_;
    std::string program_;
    std::string address_;
    std::uint16_t port_ = 0;
    std::string code_;
    std::unique_ptr<GuestLink> link_;
    std::unique_ptr<GuestSession> session_;
    // Sessions of links that were lost, until no message box of theirs can still be open.
    std::vector<std::unique_ptr<GuestSession>> retired_;
    std::string token_;         // the seat's, from the host's Welcome
    BoutView* view_ = nullptr;  // the window's own view
    std::chrono::steady_clock::time_point lostAt_;
    bool lost_ = false;  // the link dropped and is being joined again
};

}  // namespace brawl
