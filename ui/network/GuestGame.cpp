/*
 * Joins a host's game as player 2. Join makes a guest link from the module and connects it; when
 * the link opens, a GuestSession is built on it, and the link's data and close are handed to that
 * session later from the event loop. The session calls back through GuestScreen: Welcomed keeps
 * the seat's token and opens or returns the battle view, and Ended chooses between joining again
 * and giving up. A lost link with a token and a window pauses the fight and reconnects. Failed
 * retries while the host's rejoin window lasts, and Over is emitted once the game cannot go on or
 * was left.
 */
#include "ui/network/GuestGame.h"

#include "protocol/HostSession.h"
#include "ui/network/FaultWords.h"
#include "ui/screen/desktop/MessageBox.h"
#include "ui/windows/FrmBattle.h"

#include <utility>
#include <vector>

namespace brawl {
namespace {

// How long after a failed attempt to join again the next one starts.
constexpr std::chrono::seconds RetryAfter{2};

}  // namespace

GuestGame::GuestGame(const NetworkModule& module, std::string program)
    : module_(module),
      program_(std::move(program))
{
    // Ticks go to the session only while it has not ended. Retired sessions are dropped only once
    // no message box is open, because a retired session's box may still be on the stack.
    connect(&tick_, &QTimer::timeout, this, [this] {
        if (session_ != nullptr && session_->Now() != GuestSession::State::Ended)
            session_->Tick(Now());
        if (!MessageBox::IsOpen())
            retired_.clear();
    });
}

// Leaves the session unless it has ended already; unlike Detach, it emits no Over.
GuestGame::~GuestGame()
{
    if (window_ != nullptr)
        window_->LeaveNetwork();
    if (session_ != nullptr && session_->Now() != GuestSession::State::Ended)
        session_->Leave();
}

// Address, port and code are kept so that Rejoin can connect the same way. The timer starts before
// the link opens; until Opened builds a session, each tick skips it.
void GuestGame::Join(const std::string& address, std::uint16_t port, const std::string& code)
{
    address_ = address;
    port_ = port;
    code_ = code;
    link_ = module_.MakeGuest(*this, program_);
    link_->Connect(address_, port_, code_);
    tick_.start();
}

std::int16_t GuestGame::LocalPlayer() const
{
    return 2;
}

// The guest draws the host's fight straight into the window's own view, with no relay in between.
BoutView& GuestGame::ViewOf(BoutView& window)
{
    view_ = &window;
    return window;
}

void GuestGame::Attach(FrmBattle& window, const Bout&, BoutView& view)
{
    window_ = &window;
    view_ = &view;
}

// A second call does nothing. Clearing lost_ stops any pending retry timer from rejoining.
void GuestGame::Detach()
{
    if (window_ == nullptr)
        return;
    window_ = nullptr;
    view_ = nullptr;
    tick_.stop();
    if (session_ != nullptr && session_->Now() != GuestSession::State::Ended)
        session_->Leave();
    lost_ = false;
    Tell(QStringLiteral("You left the network game"));
    emit Over(QStringLiteral("you left the game"));
}

// Refused when no session exists yet or the session declines the choice; Sent otherwise. The three
// methods below work the same way.
NetworkSide::Take GuestGame::Chose(std::int16_t row)
{
    return session_ != nullptr && session_->Choose(row) ? Take::Sent : Take::Refused;
}

NetworkSide::Take GuestGame::Moved(int move)
{
    return session_ != nullptr && session_->Press(move) ? Take::Sent : Take::Refused;
}

NetworkSide::Take GuestGame::Started()
{
    return session_ != nullptr && session_->Start() ? Take::Sent : Take::Refused;
}

NetworkSide::Take GuestGame::Stopped()
{
    return session_ != nullptr && session_->Stop() ? Take::Sent : Take::Refused;
}

void GuestGame::BoxDismissed()
{}

// Each link gets a new session, carrying token_; the token stays empty until the first Welcome,
// and after a lost link it is the seat's.
void GuestGame::Opened(LinkId link)
{
    session_ = std::make_unique<GuestSession>(static_cast<GuestScreen&>(*this), *link_, link,
                                              program_, token_, Now());
}

// The span does not own its bytes, so the deferred call keeps its own copy.
void GuestGame::Received(LinkId, std::span<const std::uint8_t> bytes)
{
    // The host's messages may open a message box: they are replayed from the event loop, in
    // order, outside the socket's callback.
    MessageBox::RunFromEventLoop(
        *this, [this, copy = std::vector<std::uint8_t>(bytes.begin(), bytes.end())] {
            if (session_ != nullptr)
                session_->Receive(copy, Now());
        });
}

// A session that has already ended gets no second close.
void GuestGame::Closed(LinkId)
{
    MessageBox::RunFromEventLoop(*this, [this] {
        if (session_ != nullptr && session_->Now() != GuestSession::State::Ended)
            session_->Closed(Now());
    });
}

// For example, the link was lost, and 5 seconds later the host is Unreachable; if RejoinWindow is
// longer than that, another try starts in 2 seconds. A WrongCode or VersionMismatch gives up at
// once.
void GuestGame::Failed(const Fault& why)
{
    const bool mayRetry = lost_ && why.reason != Reason::WrongCode &&
                          why.reason != Reason::VersionMismatch &&
                          std::chrono::steady_clock::now() - lostAt_ < HostSession::RejoinWindow;
    if (mayRetry) {
        // lost_ is checked again because Detach or a Welcome may have cleared it meanwhile.
        QTimer::singleShot(RetryAfter, this, [this] {
            if (lost_)
                Rejoin();
        });
        return;
    }
    // Giving up clears lost_, so no retry timer that is still pending will rejoin.
    lost_ = false;
    tick_.stop();
    const QString words = FaultWords(why);
    Tell(QStringLiteral("Could not join the game: ") + words);
    if (why.reason == Reason::Unreachable)
        Tell(QStringLiteral("If the host's computer has a firewall, it must let TCP port %1 in "
                            "(for example: sudo ufw allow %1/tcp)")
                 .arg(port_));
    emit Over(words);
}

// Called by the session, so session_ is set. lost_ tells a rejoin from a first join. The window
// opens only when no view is known yet.
BoutView& GuestGame::Welcomed()
{
    token_ = session_->Token();
    if (lost_) {
        lost_ = false;
        if (window_ != nullptr)
            window_->SetPaused(false);
        Tell(QStringLiteral("Back in the game: the fight goes on"));
    } else {
        Tell(QStringLiteral("You joined the game as player 2"));
    }
    if (view_ == nullptr)
        OpenWindow();
    return *view_;
}

void GuestGame::ShowChosen(std::int16_t player, std::int16_t row)
{
    if (window_ != nullptr)
        window_->ShowChosen(player, row);
}

void GuestGame::CloseMessage()
{
    if (window_ != nullptr)
        window_->CloseMessage();
}

// The game is joined again only when the link dropped or went silent, a window is attached and a
// seat token exists; anything else ends the game.
void GuestGame::Ended(const Fault& why)
{
    const bool lostLink = why.reason == Reason::LinkLost || why.reason == Reason::Silent;
    if (lostLink && window_ != nullptr && !token_.empty()) {
        // The host holds the seat for a while: join again with the seat's token.
        lost_ = true;
        lostAt_ = std::chrono::steady_clock::now();
        window_->SetPaused(true);
        Tell(QStringLiteral("The connection to the host was lost: joining again…"));
        // Rejoin retires the very session that is calling here, so it runs after that call
        // returns.
        QTimer::singleShot(0, this, [this] {
            if (lost_)
                Rejoin();
        });
        return;
    }
    tick_.stop();
    const QString words = FaultWords(why);
    Tell(QStringLiteral("The network game is over: ") + words);
    emit Over(words);
}

void GuestGame::Rejoin()
{
    // The old session may still be showing the host's message box, its call to the window on
    // the stack beneath this one: it is kept until the box has gone. The old link ends here,
    // outside its own calls.
    if (session_ != nullptr)
        retired_.push_back(std::move(session_));
    link_ = module_.MakeGuest(*this, program_);
    link_->Connect(address_, port_, code_);
}

}  // namespace brawl
