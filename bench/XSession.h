#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace brawl::bench {

using Clock = std::chrono::steady_clock;
using WindowId = unsigned long;

// A rectangle in a window's pixels.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Within(const Rect& box) const;
    bool Meets(const Rect& other) const;
};

// A window the X server mapped, and when this client heard of it.
struct Mapped {
    WindowId window = 0;
    Clock::time_point at;
};

// One rectangle drawn into a window, and when this client heard of it.
struct Drawn {
    Rect area;
    Clock::time_point at;
};

// When the drawing of one result began and ended, as this client heard of it.
struct Result {
    Clock::time_point first;
    Clock::time_point last;
};

// What a window shows, as the X server holds it: one 0xRRGGBB value a pixel, row by row.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned long> values;

    bool operator==(const Pixels&) const = default;
};

// A connection to the X display that watches other programs' windows from the outside and
// types and clicks into them. Every top-level window created after the session opens is
// watched with the DAMAGE extension from its creation on, before it can draw, so the first
// drawing of a new window is seen; input goes through the XTEST extension, as a person's
// would. Times are this client's steady clock when the event was read.
class XSession {
public:
    // Opens the display named `name` (":1"), $DISPLAY when it is empty. Throws
    // std::runtime_error when there is no display or it lacks DAMAGE or XTEST.
    explicit XSession(const std::string& name = {});
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Drops every event heard so far (between runs).
    void Forget();

    // The next top-level, non-override-redirect window mapped, waiting until `until`;
    // nullopt on timeout.
    std::optional<Mapped> NextMapped(Clock::time_point until);
    // The next override-redirect window mapped (a chooser's list, a menu, a tooltip), waiting
    // until `until`; nullopt on timeout.
    std::optional<Mapped> NextPopup(Clock::time_point until);
    // The next rectangle drawn into `window` for which `wanted` holds, waiting until `until`;
    // rectangles that do not match are dropped. nullopt on timeout.
    std::optional<Drawn> NextDrawn(WindowId window, Clock::time_point until,
                                   const std::function<bool(const Drawn&)>& wanted);
    // The drawing of one result in `window`: the first rectangle for which `wanted` holds,
    // waiting until `until`, and the last of those that follow it, each within `quiet` of the
    // one before (a result may be drawn in more than one pass; it is complete when the drawing
    // stops). nullopt when nothing wanted is drawn by `until`.
    std::optional<Result> NextResult(WindowId window, Clock::time_point until,
                                     Clock::duration quiet,
                                     const std::function<bool(const Drawn&)>& wanted);
    // Waits until nothing has been drawn into `window` for `quiet`, or until `until`.
    void Settle(WindowId window, Clock::duration quiet, Clock::time_point until);

    // What `window` shows now; empty when it cannot be read (the window is gone).
    Pixels Read(WindowId window);

    // Gives `window` the keyboard (there is no window manager to do it).
    void Focus(WindowId window);
    // Presses or releases the key that produces `keysym` on the current layout.
    void Key(unsigned long keysym, bool down);
    // Presses and releases it.
    void Tap(unsigned long keysym);
    // Moves the pointer to (x, y) in `window` and clicks the left button there.
    void Click(WindowId window, int x, int y);
    // Locks or unlocks Num Lock, so that the keypad's digit keys give digits or not.
    void SetNumLock(bool on);

private:
    // Reads one event, waiting until `until`; false on timeout.
    bool Pump(Clock::time_point until);
    // The first window of `queue` (mapped_ or popups_), waiting until `until` for one.
    std::optional<Mapped> Next(std::deque<Mapped>& queue, Clock::time_point until);

    _XDisplay* display_ = nullptr;
    unsigned long root_ = 0;
    int damageEventBase_ = 0;
    std::deque<Mapped> mapped_;
    std::deque<Mapped> popups_;
    std::map<WindowId, std::deque<Drawn>> drawn_;
};

}  // namespace brawl::bench
