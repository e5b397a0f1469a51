/*
 * Drives the guest's end of one link through Joining, Playing and Ended. Receive passes bytes
 * through the FrameReader and queues the decoded messages. Unless a replay is already running
 * further up the stack, it drains the queue through Apply. Apply checks each message against its
 * rule and the state; ScreenRecord then notes it and ApplyView replays it on the BoutView. Input
 * methods consult that record through MayAct and tag what they send with received_. End closes the
 * link once and reports the reason to the screen; Leave closes the link without that report.
 */
#include "protocol/GuestSession.h"

#include "protocol/Wire.h"

#include <vector>

namespace brawl {

GuestSession::GuestSession(GuestScreen& screen, Links& links, LinkId link, std::string program,
                           std::string token, Millis now)
    : screen_(screen),
      links_(links),
      link_(link),
      program_(std::move(program)),
      token_(std::move(token)),
      alive_(now),
      now_(now)
{
    // Send stamps the keep-alive with now_, so now_ must already be set by the initializer list
    // before this call.
    Send({MessageKind::Hello, {ProtocolVersion}, program_});
    if (token_.empty()) {
        Send({MessageKind::Join, {}, {}});
    } else {
        Send({MessageKind::Rejoin, {}, token_});
    }
}

GuestSession::State GuestSession::Now() const
{
    return state_;
}

const std::string& GuestSession::Token() const
{
    return token_;
}

void GuestSession::Receive(std::span<const std::uint8_t> bytes, Millis now)
{
    now_ = now;
    // Once ended, bytes are dropped unread, but now_ is still updated.
    if (state_ == State::Ended) {
        return;
    }
    // Any bytes, even a partial frame, count as life for the keep-alive.
    alive_.Heard(now);
    std::vector<Message> messages;
    const std::optional<Fault> fault = reader_.Feed(bytes, messages);
    for (Message& message : messages) {
        // The host's player dismissed the box that holds the replay: close it now.
        if (message.kind == MessageKind::BoxClosed && boxOnScreen_) {
            boxOnScreen_ = false;
            screen_.CloseMessage();
        }
        // Every message, BoxClosed included, is queued, so replay order and the received_ count
        // stay intact.
        waiting_.push_back(std::move(message));
    }
    // Receive can be reentered from inside the blocking view_->ShowMessage. That inner call only
    // queues its messages, and this outer loop replays them after the box returns, keeping them in
    // order.
    if (!replaying_) {
        replaying_ = true;
        // Stops as soon as a message has ended the session; anything left in the queue is never
        // applied.
        while (!waiting_.empty() && state_ != State::Ended) {
            const Message message = std::move(waiting_.front());
            waiting_.pop_front();
            Apply(message);
        }
        replaying_ = false;
    }
    // The fault is acted on only after the messages decoded before it have been replayed.
    if (fault) {
        End(*fault, true);
    }
}

void GuestSession::Closed(Millis now)
{
    now_ = now;
    if (state_ != State::Ended) {
        // The host is not told, since the link is already gone.
        End({Reason::LinkLost, reader_.MidFrame() ? "the connection closed in the middle of a frame"
                                                  : "the connection closed"},
            false);
    }
}

void GuestSession::Tick(Millis now)
{
    now_ = now;
    if (state_ == State::Ended) {
        return;
    }
    // Silence is checked first, so a dead link is ended rather than sent another Alive.
    if (alive_.Dead(now)) {
        End({Reason::Silent,
             "nothing heard for " + std::to_string(KeepAlive::SilenceLimit.count()) + " ms"},
            true);
    } else if (alive_.SendDue(now)) {
        Send({MessageKind::Alive, {}, {}});
    }
}

bool GuestSession::MayAct() const
{
    // boxOnScreen_ covers a box the host has already closed but which is still open here.
    return state_ == State::Playing && !host_.BoxOpen() && !boxOnScreen_;
}

bool GuestSession::Press(int move)
{
    // moveSent_ allows one move per turn; the host's Turn message clears it.
    if (!MayAct() || host_.Turn() != 2 || moveSent_ || move < 1 || move > 4) {
        return false;
    }
    moveSent_ = true;
    // Each input carries received_, the count of host messages replayed since Welcome.
    Send({MessageKind::Move, {received_, move}, {}});
    return true;
}

bool GuestSession::Choose(std::int16_t row)
{
    if (!MayAct() || !host_.ChoosersEnabled()) {
        return false;
    }
    Send({MessageKind::Choose, {received_, row}, {}});
    return true;
}

bool GuestSession::Start()
{
    // startSent_ is cleared by the host's next SetStartEnabled, so Start goes at most once per
    // such message.
    if (!MayAct() || !host_.StartEnabled() || startSent_) {
        return false;
    }
    startSent_ = true;
    Send({MessageKind::Start, {received_}, {}});
    return true;
}

bool GuestSession::Stop()
{
    if (!MayAct() || !host_.StopEnabled()) {
        return false;
    }
    Send({MessageKind::Stop, {received_}, {}});
    return true;
}

void GuestSession::Leave()
{
    if (state_ != State::Ended) {
        // The queue is dropped so nothing replays after leaving; unlike End, this does not call
        // screen_.Ended.
        waiting_.clear();
        Send({MessageKind::Closing,
              {static_cast<std::int64_t>(Reason::Left)},
              "player 2 left the game"});
        state_ = State::Ended;
        links_.Close(link_);
    }
}

void GuestSession::Apply(const Message& message)
{
    // Counted before any check, so Alive and Closing count too, but only while Playing; Welcome
    // sets the count to 1 itself.
    if (state_ == State::Playing) {
        ++received_;
    }
    const MessageRule& rule = RuleOf(message.kind);
    // Closing ends the session in any state, and no Closing is sent back.
    if (message.kind == MessageKind::Closing) {
        End({static_cast<Reason>(message.numbers[0]), message.text}, false);
        return;
    }
    if (message.kind == MessageKind::Alive) {
        return;
    }
    if (rule.sender == Sender::Handshake) {
        End({Reason::OutOfPlace, std::string(rule.name) + " after the link opened"}, true);
        return;
    }
    if (rule.sender == Sender::Guest) {
        End({Reason::NotYours, std::string(rule.name) + " is the guest's to send"}, true);
        return;
    }
    // Only the first Hello is taken; a second one falls through to the out-of-place check below.
    if (message.kind == MessageKind::Hello && !greeted_) {
        greeted_ = true;
        if (message.numbers[0] != ProtocolVersion) {
            End({Reason::VersionMismatch,
                 MismatchDetail(message.numbers[0], message.text, ProtocolVersion, program_)},
                true);
        }
        return;
    }
    // Welcome is taken only after Hello and only while Joining. A second Welcome, or one before
    // Hello, ends the session as out of place.
    if (message.kind == MessageKind::Welcome && greeted_ && state_ == State::Joining) {
        token_ = message.text;
        state_ = State::Playing;
        received_ = 1;
        // The view is fetched only now. Since ApplyView is reached only while Playing, view_ is
        // set for every call it makes.
        view_ = &screen_.Welcomed();
        return;
    }
    if (state_ != State::Playing || message.kind == MessageKind::Hello ||
        message.kind == MessageKind::Welcome) {
        End({Reason::OutOfPlace, std::string(rule.name) + " out of place"}, true);
        return;
    }
    // Noted before the view call, so input made while a ShowMessage call blocks is judged against
    // a record that already includes this message.
    host_.Note(message);
    ApplyView(message);
}

void GuestSession::ApplyView(const Message& message)
{
    const auto number = [&message](std::size_t field) {
        return static_cast<std::int16_t>(message.numbers[field]);
    };
    const bool on = message.numbers[0] != 0;
    switch (message.kind) {
    case MessageKind::ShowMessage:
        // boxOnScreen_ is true only while the blocking ShowMessage runs; a BoxClosed arriving
        // during it clears the flag and closes the box.
        boxOnScreen_ = true;
        view_->ShowMessage(message.text);
        boxOnScreen_ = false;
        break;
    case MessageKind::SetClockRunning:
        view_->SetClockRunning(on);
        break;
    case MessageKind::SetChoosersEnabled:
        view_->SetChoosersEnabled(on);
        break;
    case MessageKind::SetStartEnabled:
        // Each new start state from the host allows one more Start.
        startSent_ = false;
        view_->SetStartEnabled(on);
        break;
    case MessageKind::SetStopEnabled:
        view_->SetStopEnabled(on);
        break;
    case MessageKind::ClearHistory:
        view_->ClearHistory();
        break;
    case MessageKind::AddHistory:
        view_->AddHistory(message.text);
        break;
    case MessageKind::SetMoveCaption:
        view_->SetMoveCaption(message.text);
        break;
    case MessageKind::SetPointsPictures:
        view_->SetPointsPictures(number(0), number(1), number(2), number(3));
        break;
    case MessageKind::SetClockPictures:
        view_->SetClockPictures(number(0), number(1), number(2));
        break;
    case MessageKind::SetTurnLight:
        view_->SetTurnLight(number(0), static_cast<std::uint32_t>(message.numbers[1]));
        break;
    case MessageKind::Chosen:
        screen_.ShowChosen(number(0), number(1));
        break;
    case MessageKind::Turn:
        // Each new turn allows one more move.
        moveSent_ = false;
        break;
    default:  // BoxClosed: the box, if still on screen, was closed as it arrived
        break;
    }
}

void GuestSession::Send(const Message& message)
{
    // Input methods have no time of their own, so their sends use now_ from the latest Receive,
    // Closed or Tick.
    links_.Send(link_, EncodeFrame(message));
    alive_.Sent(now_);
}

void GuestSession::End(const Fault& why, bool tellHost)
{
    // A second fault, such as one arriving after a message already ended the session, does
    // nothing.
    if (state_ == State::Ended) {
        return;
    }
    if (tellHost) {
        // The Closing is sent before Close, while the link is still open.
        Send({MessageKind::Closing,
              {static_cast<std::int64_t>(why.reason)},
              CutUtf8(why.detail, MaxDetailText)});
    }
    state_ = State::Ended;
    links_.Close(link_);
    screen_.Ended(why);
}

}  // namespace brawl
