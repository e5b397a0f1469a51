/*
 * Connects to an X display and turns its events into three queues that callers wait on: top-level
 * windows mapped, override-redirect windows mapped, and rectangles drawn into each window, each
 * stamped with this client's clock when read. Pump reads one event at a time and sorts it into
 * those queues. The Next methods, NextResult and Settle pop from a queue and call Pump until an
 * entry arrives or the deadline passes. Forget drains whatever is pending and empties all three
 * queues. Input is injected through XTEST and pixels are read back with XGetImage.
 */
#include "bench/XSession.h"

#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <algorithm>
#include <stdexcept>

namespace brawl::bench {
namespace {

// A window may be gone by the time a request about it arrives (a popup, a program that has
// just been ended); such errors are expected here and are not fatal.
int IgnoreError(Display*, XErrorEvent*)
{
    // Installed in the constructor for the whole process; returning 0 lets Xlib carry on, so
    // errors from requests about vanished windows are dropped instead of ending the program.
    return 0;
}

}  // namespace

bool Rect::Within(const Rect& box) const
{
    // Edges may touch: {0,0,10,10} is within {0,0,10,10}.
    return x >= box.x && y >= box.y && x + width <= box.x + box.width &&
           y + height <= box.y + box.height;
}

bool Rect::Meets(const Rect& other) const
{
    // The comparisons are strict, so rectangles that only share an edge do not meet: {0,0,10,10}
    // and {10,0,5,5} fail at 10 < 10.
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
}

XSession::XSession(const std::string& name)
    : display_(XOpenDisplay(name.empty() ? nullptr : name.c_str()))
{
    if (display_ == nullptr)
        throw std::runtime_error(name.empty() ? "cannot open the X display (is DISPLAY set?)"
                                              : "cannot open the X display " + name);
    // The query calls need these out parameters; only the DAMAGE event base is kept, because Pump
    // uses it to recognise damage events.
    int damageError = 0;
    int xtestEvent = 0;
    int xtestError = 0;
    int major = 0;
    int minor = 0;
    if (!XDamageQueryExtension(display_, &damageEventBase_, &damageError))
        throw std::runtime_error("the X server has no DAMAGE extension");
    if (!XTestQueryExtension(display_, &xtestEvent, &xtestError, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
    // Set only after both extensions are confirmed, so the checks above still fail loudly.
    XSetErrorHandler(IgnoreError);
    root_ = DefaultRootWindow(display_);
    // Selecting substructure events on the root reports CreateNotify and MapNotify for its
    // children, which are the top-level windows.
    XSelectInput(display_, root_, SubstructureNotifyMask);
    // Syncing makes the selection take effect before the constructor returns, so no window created
    // afterwards is missed.
    XSync(display_, False);
}

XSession::~XSession()
{
    XCloseDisplay(display_);
}

void XSession::Forget()
{
    // The deadline is taken before Pump reads the clock, so it never waits. It reads every event
    // already available and stops at the first empty moment. Those events are then discarded with
    // the rest.
    while (Pump(Clock::now())) {
    }
    mapped_.clear();
    popups_.clear();
    drawn_.clear();
}

bool XSession::Pump(Clock::time_point until)
{
    if (XPending(display_) == 0) {
        // Rounding up keeps a sub-millisecond remainder from turning into a zero-length poll.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        if (left.count() <= 0 || poll(&connection, 1, static_cast<int>(left.count())) <= 0)
            return false;
        // The socket was readable but held no whole event. Returning true makes callers check
        // their queue and deadline again.
        if (XPending(display_) == 0)
            return true;
    }
    XEvent event;
    XNextEvent(display_, &event);
    const Clock::time_point now = Clock::now();
    if (event.type == CreateNotify) {
        const XCreateWindowEvent& created = event.xcreatewindow;
        // Watched from creation: the program cannot draw before it has mapped the window
        // and had it exposed, which is well after this request reaches the server.
        if (created.parent == root_ && !created.override_redirect)
            XDamageCreate(display_, created.window, XDamageReportRawRectangles);
        // Flushed at once so the damage request reaches the server before the new window can be
        // mapped and drawn.
        XFlush(display_);
    } else if (event.type == MapNotify) {
        (event.xmap.override_redirect ? popups_ : mapped_).push_back({event.xmap.window, now});
    } else if (event.type == damageEventBase_ + XDamageNotify) {
        // DAMAGE events arrive as plain XEvents whose type is offset by the extension's event
        // base, so the event is reinterpreted as the damage layout.
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        // operator[] creates a queue for any damaged window, and these queues are kept until
        // Forget even if nobody asks for that window.
        drawn_[damage.drawable].push_back(
            {{damage.area.x, damage.area.y, damage.area.width, damage.area.height}, now});
    }
    return true;
}

std::optional<Mapped> XSession::NextMapped(Clock::time_point until)
{
    return Next(mapped_, until);
}

std::optional<Mapped> XSession::NextPopup(Clock::time_point until)
{
    return Next(popups_, until);
}

std::optional<Mapped> XSession::Next(std::deque<Mapped>& queue, Clock::time_point until)
{
    // Pump may return true without queuing anything for this queue, so the emptiness is checked
    // again each time.
    while (queue.empty()) {
        if (!Pump(until))
            return std::nullopt;
    }
    const Mapped next = queue.front();
    queue.pop_front();
    return next;
}

std::optional<Drawn> XSession::NextDrawn(WindowId window, Clock::time_point until,
                                         const std::function<bool(const Drawn&)>& wanted)
{
    for (;;) {
        std::deque<Drawn>& queue = drawn_[window];
        while (!queue.empty()) {
            const Drawn next = queue.front();
            queue.pop_front();
            // Rectangles that fail `wanted` have already been popped, so later calls on this
            // window never see them.
            if (wanted(next))
                return next;
        }
        if (!Pump(until))
            return std::nullopt;
    }
}

std::optional<Result> XSession::NextResult(WindowId window, Clock::time_point until,
                                           Clock::duration quiet,
                                           const std::function<bool(const Drawn&)>& wanted)
{
    const auto first = NextDrawn(window, until, wanted);
    if (!first)
        return std::nullopt;
    // Each further wait ends `quiet` after the last match and is not bounded by `until`. With
    // quiet 100 ms and matches at 0, 60 and 150 ms, it waits until 250 ms and returns first 0,
    // last 150.
    Result result{first->at, first->at};
    while (const auto more = NextDrawn(window, result.last + quiet, wanted))
        result.last = more->at;
    return result;
}

void XSession::Settle(WindowId window, Clock::duration quiet, Clock::time_point until)
{
    const auto any = [](const Drawn&) { return true; };
    while (Clock::now() < until) {
        // Each wait is at most `quiet` and never past `until`. Any drawing restarts the quiet
        // period; a full quiet period with nothing drawn returns.
        if (!NextDrawn(window, std::min(until, Clock::now() + quiet), any))
            return;
    }
}

Pixels XSession::Read(WindowId window)
{
    XWindowAttributes attributes;
    // A zero status means the window could not be queried, usually because it is gone.
    if (XGetWindowAttributes(display_, window, &attributes) == 0)
        return {};
    XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};
    Pixels pixels{attributes.width, attributes.height, {}};
    pixels.values.reserve(static_cast<std::size_t>(pixels.width) *
                          static_cast<std::size_t>(pixels.height));
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x)
            pixels.values.push_back(XGetPixel(image, x, y) & 0xFFFFFFUL);
    }
    XDestroyImage(image);
    return pixels;
}

void XSession::Focus(WindowId window)
{
    XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
    // Synced so the focus is set before any key events that follow.
    XSync(display_, False);
}

void XSession::Key(unsigned long keysym, bool down)
{
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
    // Flushed so the key event reaches the server now rather than with some later request.
    XFlush(display_);
}

void XSession::Tap(unsigned long keysym)
{
    Key(keysym, true);
    Key(keysym, false);
}

void XSession::Click(WindowId window, int x, int y)
{
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // XTEST motion takes root coordinates, so the window point is translated first; the child
    // window is not used.
    XTranslateCoordinates(display_, window, root_, x, y, &rootX, &rootY, &child);
    // Screen -1 means the pointer moves on its current screen.
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XFlush(display_);
}

void XSession::SetNumLock(bool on)
{
    // The modifier bits bound to Num Lock are looked up from the keymap. Locking sets exactly
    // those bits to on or off.
    const unsigned int mask = XkbKeysymToModifiers(display_, XK_Num_Lock);
    XkbLockModifiers(display_, XkbUseCoreKbd, mask, on ? mask : 0);
    XSync(display_, False);
}

}  // namespace brawl::bench
