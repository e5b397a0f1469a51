/*
 * Hosts a game as player 1. The constructor makes the host link and a HostSession holding secret
 * token bytes. Listen starts listening, the session's ticks and the game's announcement on the
 * local network. The link's events go straight to the session, and the session's HostEvents calls
 * become news, signals and actions on the battle window. The guest's actions reach the window
 * through OnWindow: they run from the event loop and wait in held_ while a message box is open,
 * and BoxDismissed plays them in order. Detach ends the session, the announcement and the router's
 * forward; FinishAgainstComputer and EndFight each detach first.
 */
#include "ui/network/HostGame.h"

#include "opponent/Level.h"
#include "protocol/Message.h"
#include "ui/network/FaultWords.h"
#include "ui/screen/desktop/MessageBox.h"
#include "ui/windows/FrmBattle.h"

#include <utility>

namespace brawl {

// session_ is built on *link_, so link_ must be initialised before it.
HostGame::HostGame(const NetworkModule& module, const std::string& program)
    : module_(module),
      program_(program),
      link_(module.MakeHost(*this, program)),
      session_(std::make_unique<HostSession>(*link_, static_cast<HostEvents&>(*this), program,
                                             module.SecretBytes(TokenBytes)))
{
    // Ticks begin only once Listen succeeds.
    connect(&tick_, &QTimer::timeout, this, [this] { session_->Tick(Now()); });
}

HostGame::~HostGame()
{
    if (window_ != nullptr)
        window_->LeaveNetwork();
    if (session_->Now() != HostSession::State::Closed)
        session_->End();
}

// On failure the link's message is left in `error` and nothing is started. The announcement
// carries the port the link reports.
bool HostGame::Listen(std::uint16_t port, std::string& error)
{
    if (!link_->Listen(port, error))
        return false;
    tick_.start();
    publisher_ = module_.MakePublisher(*this, link_->Port(), program_);
    return true;
}

// Only one forward is asked for; after Detach resets it, a later call asks again.
void HostGame::ForwardPort()
{
    if (forward_ != nullptr)
        return;
    Tell(QStringLiteral("Asking the router to forward port %1…").arg(link_->Port()));
    forward_ = module_.MakeForward(*this, link_->Port());
}

std::uint16_t HostGame::Port() const
{
    return link_->Port();
}

QString HostGame::Code() const
{
    return QString::fromStdString(link_->Code());
}

std::vector<std::string> HostGame::Addresses() const
{
    return link_->Addresses();
}

// The seat counts as free only in the Waiting state.
bool HostGame::SeatFree() const
{
    return session_->Now() == HostSession::State::Waiting;
}

// The window is kept aside because Detach clears window_ before the computer takes over player 2.
void HostGame::FinishAgainstComputer()
{
    if (window_ == nullptr)
        return;
    FrmBattle& window = *window_;
    Detach();
    window.PlayPlayer2ByComputer(Level::Normal);
    Tell(QStringLiteral("The computer plays player 2 from here"));
}

void HostGame::EndFight()
{
    if (window_ == nullptr)
        return;
    FrmBattle& window = *window_;
    Detach();
    if (window.Fighting())
        window.ClickStop();
}

std::int16_t HostGame::LocalPlayer() const
{
    return 1;
}

// The battle window draws through a RelayView made from the window's view and the session; each
// call replaces the earlier relay.
BoutView& HostGame::ViewOf(BoutView& window)
{
    relay_ = std::make_unique<RelayView>(window, *session_);
    return *relay_;
}

void HostGame::Attach(FrmBattle& window, const Bout& bout, BoutView&)
{
    window_ = &window;
    session_->Watch(&bout);
}

// A second call does nothing. Held guest actions are dropped, and the session stops watching the
// bout before it ends.
void HostGame::Detach()
{
    if (window_ == nullptr)
        return;
    FrmBattle* window = window_;
    window_ = nullptr;
    held_.clear();
    window->LeaveNetwork();
    session_->Watch(nullptr);
    session_->End();
    tick_.stop();
    // The game is no longer announced, and the router's forward goes with it.
    publisher_.reset();
    forward_.reset();
    Tell(QStringLiteral("The network game has ended"));
}

// The host's own actions are refused while the guest has dropped or is gone. Otherwise they are
// taken here, and a choice is also given to the session.
NetworkSide::Take HostGame::Chose(std::int16_t row)
{
    if (Paused())
        return Take::Refused;
    session_->HostChose(row);
    return Take::Here;
}

NetworkSide::Take HostGame::Moved(int)
{
    return Paused() ? Take::Refused : Take::Here;
}

NetworkSide::Take HostGame::Started()
{
    return Paused() ? Take::Refused : Take::Here;
}

NetworkSide::Take HostGame::Stopped()
{
    return Paused() ? Take::Refused : Take::Here;
}

// Held actions play in order; if one opens a box, the rest wait for the next dismissal.
void HostGame::BoxDismissed()
{
    while (!held_.empty() && !MessageBox::IsOpen()) {
        auto action = std::move(held_.front());
        held_.pop_front();
        OnWindow(std::move(action));
    }
}

void HostGame::Opened(LinkId link)
{
    session_->Open(link, Now());
}

void HostGame::Received(LinkId link, std::span<const std::uint8_t> bytes)
{
    session_->Receive(link, bytes, Now());
}

void HostGame::Closed(LinkId link)
{
    session_->Closed(link, Now());
}

void HostGame::TurnedAway(const Fault& why)
{
    Tell(QStringLiteral("A connection was turned away: ") + FaultWords(why));
}

void HostGame::CodeChanged(const std::string& code)
{
    emit CodeReplaced(QString::fromStdString(code));
}

void HostGame::GuestChose(std::int16_t row)
{
    OnWindow([row](FrmBattle& window) { window.ShowChosen(2, row); });
}

void HostGame::GuestPressed(std::int16_t keyCode)
{
    OnWindow([keyCode](FrmBattle& window) { window.Press(keyCode); });
}

void HostGame::GuestStarted()
{
    OnWindow([](FrmBattle& window) { window.ClickStart(); });
}

void HostGame::GuestStopped()
{
    OnWindow([](FrmBattle& window) { window.ClickStop(); });
}

// The seat is marked taken in the announcement.
void HostGame::GuestJoined()
{
    if (publisher_ != nullptr)
        publisher_->SetSeatFree(false);
    // Seated first, so that the network window's status line, which says it waits for a
    // player until then, takes this news.
    emit GuestSeated();
    Tell(QStringLiteral("Player 2 joined"));
    // The battle window opens from the event loop, outside the socket's callback.
    MessageBox::RunFromEventLoop(*this, [this] {
        // The window opens only if the session still plays and no window is attached, so a guest
        // who rejoins does not open a second one.
        if (session_->Now() != HostSession::State::Playing || window_ != nullptr)
            return;
        OpenWindow();
    });
}

void HostGame::GuestDropped()
{
    if (window_ != nullptr)
        window_->SetPaused(true);
    // The wait is stated in whole seconds of HostSession::RejoinWindow.
    Tell(QStringLiteral("Player 2 lost the connection: the fight waits up to %1 seconds for them")
             .arg(std::chrono::duration_cast<std::chrono::seconds>(HostSession::RejoinWindow)
                      .count()));
}

void HostGame::GuestBack()
{
    if (window_ != nullptr)
        window_->SetPaused(false);
    Tell(QStringLiteral("Player 2 is back: the fight goes on"));
}

// gone_ keeps Paused true from here on, whatever the session's state. GuestLeft is emitted from
// the event loop.
void HostGame::GuestGone(const Fault& why)
{
    gone_ = true;
    if (window_ != nullptr)
        window_->SetPaused(true);
    Tell(QStringLiteral("Player 2 is gone: ") + FaultWords(why));
    MessageBox::RunFromEventLoop(*this, [this] { emit GuestLeft(); });
}

void HostGame::Refused(const Fault& why)
{
    Tell(QStringLiteral("A connection was refused: ") + FaultWords(why));
}

void HostGame::Published(const std::string& name)
{
    Tell(QStringLiteral("The game is shown on this network as ") + QString::fromStdString(name));
}

void HostGame::NotPublished(const std::string& why)
{
    Tell(QStringLiteral("The game cannot be shown on this network: ") +
         QString::fromStdString(why) +
         QStringLiteral("; the other player types this computer's address"));
}

// From the router's forward: the public address and port, as shown on the network window.
void HostGame::Opened(const std::string& address, std::uint16_t port)
{
    const QString where =
        QStringLiteral("%1 port %2").arg(QString::fromStdString(address)).arg(port);
    Tell(QStringLiteral("The router forwards the port: a player elsewhere joins at ") + where);
    emit Forwarded(where);
}

void HostGame::Refused(const std::string& why)
{
    Tell(QStringLiteral("The router did not forward the port: ") + QString::fromStdString(why) +
         QStringLiteral(". The README says how to forward port %1 by hand (\"Forwarding the port "
                        "by hand\")")
             .arg(link_->Port()));
}

// The action runs from the event loop and does nothing once the window is detached.
void HostGame::OnWindow(std::function<void(FrmBattle&)> action)
{
    MessageBox::RunFromEventLoop(*this, [this, action = std::move(action)]() mutable {
        if (window_ == nullptr)
            return;
        // Nothing reaches the Bout while a box is open: the choice waits for its dismissal.
        if (MessageBox::IsOpen()) {
            held_.push_back(std::move(action));
            return;
        }
        action(*window_);
    });
}

// Paused while the session is paused or after the guest is gone for good.
bool HostGame::Paused() const
{
    const HostSession::State state = session_->Now();
    return gone_ || state == HostSession::State::Paused;
}

}  // namespace brawl
