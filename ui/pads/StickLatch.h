#pragma once

namespace brawl {

// Turns one axis of a stick into pushes, as if it were two buttons: a push when the axis goes
// far enough from the centre, then nothing until it has come most of the way back, so that a
// stick held over repeats nothing and one that trembles near the threshold pushes once.
class StickLatch {
public:
    // Takes the axis's new value (-32768 to 32767) and returns the direction of a new push,
    // -1 or +1, or 0 when there is none.
    int Move(int value);

private:
    int held_ = 0;  // the direction held over, 0 near the centre
};

}  // namespace brawl
