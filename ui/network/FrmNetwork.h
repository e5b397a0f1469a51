#pragma once

#include "network/discovery/GameBrowser.h"
#include "ui/screen/form/Form.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brawl {

class GuestGame;
class HostGame;

// The network window: a player hosts a game here (the window then shows the join code, this
// computer's addresses and port, and "Waiting for a player…"; on request the router forwards the
// port and the window shows the public address) or joins one (the player chooses a game from the
// live list of games found on the local network, or types or pastes the host's address, and
// types the code). It stays beside the battle window and shows the network's news as they come:
// the other player joined, left, came back, a wrong code was tried, games cannot be found
// automatically and why; after the guest is gone for good the host's player chooses between
// finishing against the computer and ending the fight. Everything can be done by keyboard, pad and
// screen reader: in the code field the arrow keys up and down (a pad's d-pad) run the character
// before the cursor through the code's letters and digits, and Space adds one, so a pad can enter a
// code too.
class FrmNetwork : public Form, private BrowserEvents {
public:
    // What the player asked for at the start: to choose, to host on `port` or to join
    // `address` at `port`. Windows made afterwards begin there.
    enum class Role {
        Choose,
        Host,
        Join
    };
    static void SetRequest(Role role, std::string address, std::uint16_t port);

    FrmNetwork();
    // The design and control table the window is built from, for tools that must know where
    // its controls lie (see Placement).
    static const FormDesign& Layout();

    // "7 K Q - M 4 D": a code as a screen reader is to spell it.
    static QString Spelled(const QString& code);

private:
    void Form_Load() override;
    void Form_KeyDown(std::int16_t keyCode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void CmdHost_Click();
    void CmdJoin_Click();
    void CmdConnect_Click();
    void CmdComputer_Click();
    void CmdEnd_Click();
    void CmdForward_Click();
    // The game in the found games' current row: its address goes into the address field.
    void ChooseGame();

    // BrowserEvents, from the event loop: the games found on the local network, live.
    void GameFound(const FoundGame& game) override;
    void GameLost(std::uint32_t id) override;
    void Unavailable(const std::string& why) override;
    // Starts listing the games on the local network, once.
    void BrowseGames();
    // A found game's row, as the list shows it.
    static QString RowOf(const FoundGame& game);

    // Shows the controls of one page: choosing, hosting or joining.
    void ShowPage(Role page);
    // Starts hosting on `port`; says why on the window when it cannot.
    void StartHosting(std::uint16_t port);
    void ShowCode(const QString& code);
    // A line of news: the status line shows it (while the host waits for a player it keeps
    // saying so), the news list keeps it, screen readers say it, and it goes to the standard
    // error, for a player who started the game from a terminal.
    void News(const QString& text);
    // The same, with screen readers saying `spoken` instead: a join code spelled (see Spelled),
    // since a reader says a code such as "HAS-KG6" as a word; nothing when `spoken` is empty
    // (the battle window has said the news).
    void News(const QString& text, const QString& spoken);
    // The host's or guest's game's news; `said` when the battle window has said it.
    void GameNews(const QString& text, bool said);
    // Runs the code field's character before the cursor `steps` letters on, or adds one.
    void SpinCode(int steps);

    std::uint16_t port_;
    QPointer<HostGame> host_;
    QPointer<GuestGame> guest_;
    // Hosting and no guest yet: the status line keeps saying "Waiting for a player…".
    bool waiting_ = false;
    // A game joined from here is on (joining, or in its fight): another Join would end it.
    bool joined_ = false;
    std::unique_ptr<GameBrowser> browser_;
    std::vector<FoundGame> games_;  // the found games' list, row by row
};

}  // namespace brawl
