#pragma once

class QMouseEvent;
class QRect;

namespace brawl {

// Tells a click from a mere press: a left-button press on a control followed by the release
// of that button inside the control. Both events are accepted, so they stop at the control
// that tracks them instead of reaching what lies beneath.
class ClickTracker {
public:
    void Press(QMouseEvent& event);
    // True when this release completes a click within `area` (the control's own rectangle).
    bool Release(QMouseEvent& event, const QRect& area);

private:
    bool pressed_ = false;
};

}  // namespace brawl
