/*
 * Runs the host's half of a network game over links the caller opens, feeds and closes. Each
 * link's bytes become messages that must pass a stage check (Hello, then Join or Rejoin, then
 * play). A seated guest's choices are then checked against the recorded screen and the watched
 * Bout's turn before HostEvents hears of them. Every host-side screen change goes through Tell,
 * which records it in screen_, forwards it to the guest and moves lastChange_ when it changes what
 * the guest may do. Send counts messages per link so that these marks line up with the guest's
 * `seen`. The caller supplies every time, and Tick expires silent links and the rejoin window.
 */
#include "protocol/HostSession.h"

#include "protocol/Wire.h"

#include <vector>

namespace brawl {
namespace {

std::string NameOf(const Message& message)
{
    return RuleOf(message.kind).name;
}

// Messages that change what the guest may do next.
bool ChangesWhatGuestMayDo(MessageKind kind)
{
    // These are the kinds whose effect Check tests: a box opening or closing, chooser, START and
    // STOP enablement, and the turn. Any other kind leaves lastChange_ where it was.
    switch (kind) {
    case MessageKind::ShowMessage:
    case MessageKind::BoxClosed:
    case MessageKind::SetChoosersEnabled:
    case MessageKind::SetStartEnabled:
    case MessageKind::SetStopEnabled:
    case MessageKind::Turn:
        return true;
    default:
        return false;
    }
}

// Compares two secrets in a time that does not depend on where they differ.
bool SameSecret(const std::string& a, const std::string& b)
{
    // Only the contents are compared in constant time; a different length returns at once.
    if (a.size() != b.size()) {
        return false;
    }
    unsigned difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // A differing byte leaves a nonzero bit in `difference`, and the loop visits every byte
        // whatever it finds.
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

}  // namespace

HostSession::HostSession(Links& links, HostEvents& events, std::string program, std::string token)
    : links_(links),
      events_(events),
      program_(std::move(program)),
      token_(std::move(token))
{}

void HostSession::Watch(const Bout* bout)
{
    bout_ = bout;
}

HostSession::State HostSession::Now() const
{
    return state_;
}

std::optional<LinkId> HostSession::Guest() const
{
    return guest_;
}

void HostSession::Open(LinkId link, Millis now)
{
    now_ = now;
    // An id already open keeps its Link as it is; a new one starts in AwaitHello with both
    // keep-alive times at `now`.
    open_.try_emplace(link, now);
}

void HostSession::Receive(LinkId link, std::span<const std::uint8_t> bytes, Millis now)
{
    now_ = now;
    const auto found = open_.find(link);
    // Bytes for a link the session never opened or has already forgotten are dropped.
    if (found == open_.end()) {
        return;
    }
    // Any bytes, even part of a frame, count as heard for the keep-alive.
    found->second.alive.Heard(now);
    std::vector<Message> messages;
    const std::optional<Fault> fault = found->second.reader.Feed(bytes, messages);
    for (const Message& message : messages) {
        // Handling one message can reject or forget the link, and then the rest of this batch must
        // not reach Handle, whose open_.at would throw.
        if (!open_.contains(link)) {
            return;
        }
        Handle(link, message);
    }
    // A framing fault is acted on only after the whole frames before it were handled, and only if
    // they left the link open.
    if (fault && open_.contains(link)) {
        Reject(link, *fault);
    }
}

void HostSession::Closed(LinkId link, Millis now)
{
    now_ = now;
    if (open_.contains(link)) {
        Lose(link);
    }
}

void HostSession::Tick(Millis now)
{
    now_ = now;
    // Dead links are collected first because Lose erases from open_, which the loop is walking.
    std::vector<LinkId> silent;
    for (auto& [id, link] : open_) {
        if (link.alive.Dead(now)) {
            silent.push_back(id);
        } else if (link.stage != Stage::AwaitHello && link.alive.SendDue(now)) {
            Send(id, {MessageKind::Alive, {}, {}});
        }
    }
    for (const LinkId id : silent) {
        Send(id, {MessageKind::Closing,
                  {static_cast<std::int64_t>(Reason::Silent)},
                  "nothing heard for " + std::to_string(KeepAlive::SilenceLimit.count()) + " ms"});
        Lose(id);
    }
    // For example, a guest dropped at 10000 ms is given up by the first Tick at or after 70000 ms.
    if (state_ == State::Paused && now - droppedAt_ >= RejoinWindow) {
        state_ = State::Closed;
        events_.GuestGone({Reason::LinkLost, "player 2 did not come back within " +
                                                 std::to_string(RejoinWindow.count() / 1000) +
                                                 " seconds"});
    }
}

void HostSession::Show(const Message& message)
{
    // Tell comes first so the guest receives the screen change before any Turn it caused.
    Tell(message);
    SyncTurn();
}

void HostSession::HostChose(std::int16_t row)
{
    // Player 1's choice is recorded and relayed like any screen change, but it does not move
    // lastChange_.
    Tell({MessageKind::Chosen, {1, row}, {}});
}

void HostSession::End()
{
    // The ids are copied first because Forget erases from open_.
    std::vector<LinkId> ids;
    for (const auto& [id, link] : open_) {
        ids.push_back(id);
    }
    for (const LinkId id : ids) {
        Send(id, {MessageKind::Closing,
                  {static_cast<std::int64_t>(Reason::Left)},
                  "the host ended the game"});
        // Forget rather than Reject, so no HostEvents call follows the host's own ending.
        Forget(id);
    }
    guest_.reset();
    state_ = State::Closed;
}

void HostSession::Handle(LinkId id, const Message& message)
{
    const Link& link = open_.at(id);
    if (message.kind == MessageKind::Alive) {
        return;
    }
    // A Closing from a link that is not the guest's is dropped without Refused; the guest's own
    // Closing ends the game instead of pausing it.
    if (message.kind == MessageKind::Closing) {
        const bool wasGuest = guest_ == id;
        Forget(id);
        if (wasGuest) {
            guest_.reset();
            state_ = State::Closed;
            events_.GuestGone({Reason::Left, message.text});
        }
        return;
    }
    // Handshake and host kinds are refused in every stage, before the stage is looked at.
    if (RuleOf(message.kind).sender == Sender::Handshake) {
        Reject(id, {Reason::OutOfPlace, NameOf(message) + " after the link opened"});
        return;
    }
    if (RuleOf(message.kind).sender == Sender::Host) {
        Reject(id, {Reason::NotYours, NameOf(message) + " is the host's to send"});
        return;
    }
    const bool isHello = message.kind == MessageKind::Hello;
    const bool isSeat = message.kind == MessageKind::Join || message.kind == MessageKind::Rejoin;
    switch (link.stage) {
    case Stage::AwaitHello:
        if (isHello) {
            Greet(id, message);
        } else {
            Reject(id, {Reason::OutOfPlace, NameOf(message) + " before Hello"});
        }
        break;
    case Stage::AwaitSeat:
        if (isSeat) {
            Seat(id, message);
        } else {
            Reject(id, {Reason::OutOfPlace, NameOf(message) + " before Join or Rejoin"});
        }
        break;
    case Stage::Seated:
        if (isHello || isSeat) {
            Reject(id, {Reason::OutOfPlace, NameOf(message) + " after joining"});
        } else {
            Take(id, message);
        }
        break;
    }
}

void HostSession::Greet(LinkId id, const Message& hello)
{
    // The host's Hello goes out before the version check, so even a turned-away peer learns the
    // host's version before the Closing.
    Send(id, {MessageKind::Hello, {ProtocolVersion}, program_});
    if (hello.numbers[0] != ProtocolVersion) {
        Reject(id, {Reason::VersionMismatch,
                    MismatchDetail(ProtocolVersion, program_, hello.numbers[0], hello.text)});
        return;
    }
    open_.at(id).stage = Stage::AwaitSeat;
}

void HostSession::Seat(LinkId id, const Message& message)
{
    // Closed refuses both kinds, Join needs Waiting, and Rejoin needs Playing or Paused plus the
    // token.
    if (state_ == State::Closed) {
        Reject(id, {Reason::GameOver, "the game takes no guest any more"});
        return;
    }
    if (message.kind == MessageKind::Join && state_ != State::Waiting) {
        Reject(id, {Reason::SeatTaken, state_ == State::Paused
                                           ? "the seat is held for its player, who dropped out"
                                           : "the game already has its second player"});
        return;
    }
    // A Rejoin while Playing, with the right token, takes the seat over from the old link.
    if (message.kind == MessageKind::Rejoin &&
        (state_ == State::Waiting || !SameSecret(message.text, token_))) {
        Reject(id, {Reason::WrongToken, "the rejoin token is not this game's"});
        return;
    }
    const State before = state_;
    if (guest_) {
        // The old link is told it was replaced and forgotten without any event, since the seat
        // passes straight to the new link.
        const LinkId old = *guest_;
        guest_.reset();
        Send(old, {MessageKind::Closing,
                   {static_cast<std::int64_t>(Reason::Replaced)},
                   "player 2 came back on a new connection"});
        Forget(old);
    }
    // guest_ is not yet set, so a turn change here is only recorded and reaches the new guest
    // through the replay.
    SyncTurn();
    guest_ = id;
    state_ = State::Playing;
    Link& link = open_.at(id);
    link.stage = Stage::Seated;
    // Counts restart on each new link. With Welcome and N replayed messages, lastChange_ becomes
    // 1+N, so a choice made before the whole replay arrived is excused.
    link.sent = 0;
    Send(id, {MessageKind::Welcome, {}, token_});
    for (const Message& replayed : screen_.Replay()) {
        Send(id, replayed);
    }
    lastChange_ = link.sent;
    moved_ = started_ = false;
    // Taking over the seat while Playing raises neither event.
    if (before == State::Waiting) {
        events_.GuestJoined();
    } else if (before == State::Paused) {
        events_.GuestBack();
    }
}

void HostSession::Take(LinkId id, const Message& message)
{
    const std::int64_t seen = message.numbers[0];
    const std::uint32_t sent = open_.at(id).sent;
    // A guest cannot have seen more messages than this link has sent.
    if (seen > sent) {
        Reject(id, {Reason::OutOfRange, NameOf(message) + " has seen " + std::to_string(seen) +
                                            " of the " + std::to_string(sent) + " messages sent"});
        return;
    }
    if (const std::optional<Fault> fault = Check(message)) {
        // With lastChange_ at 7, a refused Move carrying seen 6 was made before the change reached
        // the guest and is excused; with seen 7 the change was in view, so the link is rejected.
        if (seen < lastChange_) {
            Excuse(id, message);
        } else {
            Reject(id, *fault);
        }
        return;
    }
    switch (message.kind) {
    case MessageKind::Choose: {
        const auto row = static_cast<std::int16_t>(message.numbers[1]);
        Tell({MessageKind::Chosen, {2, row}, {}});
        events_.GuestChose(row);
        break;
    }
    case MessageKind::Start:
        // started_ refuses a second Start until the next SetStartEnabled passes through Tell.
        started_ = true;
        events_.GuestStarted();
        break;
    case MessageKind::Stop:
        events_.GuestStopped();
        break;
    // Seated links reach here only with Choose, Start, Stop or Move, so this case is Move.
    default:  // Move
        moved_ = true;
        // Moves 1 to 4 become key codes 97 to 100.
        events_.GuestPressed(static_cast<std::int16_t>(96 + message.numbers[1]));
        break;
    }
}

std::optional<Fault> HostSession::Check(const Message& message) const
{
    const std::string name = NameOf(message);
    // An open box refuses every kind, before the per-kind checks.
    if (screen_.BoxOpen()) {
        return Fault{Reason::OutOfPlace, name + " while a message box is open"};
    }
    switch (message.kind) {
    case MessageKind::Choose:
        if (!screen_.ChoosersEnabled()) {
            return Fault{Reason::OutOfPlace, "Choose while the choosers are disabled"};
        }
        break;
    case MessageKind::Start:
        if (!screen_.StartEnabled() || started_) {
            return Fault{Reason::OutOfPlace, "Start while START is disabled"};
        }
        break;
    case MessageKind::Stop:
        if (!screen_.StopEnabled()) {
            return Fault{Reason::OutOfPlace, "Stop while STOP is disabled"};
        }
        break;
    default:  // Move
        // Without a watched Bout, Turn() is 0, so every Move is out of turn.
        if (Turn() != 2) {
            return Fault{Reason::OutOfTurn, "move " + std::to_string(message.numbers[1]) +
                                                " while player 1 is on turn"};
        }
        if (moved_) {
            return Fault{Reason::OutOfTurn, "a second move in one turn"};
        }
        break;
    }
    return std::nullopt;
}

void HostSession::Excuse(LinkId id, const Message& message)
{
    // The guest is told again the state it waits on. A Move before any Turn was told, and any
    // Stop, get no answer.
    if (message.kind == MessageKind::Move && turnTold_ != 0) {
        Send(id, {MessageKind::Turn, {turnTold_}, {}});
    } else if (message.kind == MessageKind::Choose) {
        Send(id, {MessageKind::Chosen, {2, screen_.ChosenRow(2)}, {}});
    } else if (message.kind == MessageKind::Start) {
        Send(id, {MessageKind::SetStartEnabled, {screen_.StartEnabled()}, {}});
    }
}

void HostSession::Tell(const Message& message)
{
    // The message is recorded even without a guest, so Replay can bring a later guest up to date.
    screen_.Note(message);
    if (message.kind == MessageKind::SetStartEnabled) {
        // Each SetStartEnabled makes one Start allowed again.
        started_ = false;
    }
    if (!guest_) {
        return;
    }
    Send(*guest_, message);
    if (ChangesWhatGuestMayDo(message.kind)) {
        // If this was the 12th message on the link, lastChange_ becomes 12.
        lastChange_ = open_.at(*guest_).sent;
    }
}

void HostSession::SyncTurn()
{
    const std::int16_t turn = Turn();
    // Only 1 or 2 is told, and only on a change; a new turn also frees the move.
    if ((turn == 1 || turn == 2) && turn != turnTold_) {
        turnTold_ = turn;
        moved_ = false;
        Tell({MessageKind::Turn, {turnTold_}, {}});
    }
}

std::int16_t HostSession::Turn() const
{
    return bout_ != nullptr ? bout_->Turn : 0;
}

void HostSession::Send(LinkId id, const Message& message)
{
    Link& link = open_.at(id);
    // Every frame adds one to `sent`, matching the count the guest keeps, and it also postpones
    // the next Alive.
    links_.Send(id, EncodeFrame(message));
    link.alive.Sent(now_);
    ++link.sent;
}

void HostSession::Reject(LinkId id, const Fault& why)
{
    // The detail is cut to the Closing text's byte limit.
    Send(id, {MessageKind::Closing,
              {static_cast<std::int64_t>(why.reason)},
              CutUtf8(why.detail, MaxDetailText)});
    // A rejected guest closes the game; it does not pause it.
    const bool wasGuest = guest_ == id;
    Forget(id);
    if (wasGuest) {
        guest_.reset();
        state_ = State::Closed;
        events_.GuestGone(why);
    } else {
        events_.Refused(why);
    }
}

void HostSession::Lose(LinkId id)
{
    const bool wasGuest = guest_ == id;
    Forget(id);
    if (wasGuest) {
        guest_.reset();
        // Losing the guest pauses the game and starts the rejoin window at the last time given;
        // any other link vanishes without an event.
        state_ = State::Paused;
        droppedAt_ = now_;
        events_.GuestDropped();
    }
}

void HostSession::Forget(LinkId id)
{
    links_.Close(id);
    open_.erase(id);
}

}  // namespace brawl
