#pragma once

namespace brawl {

// Leaves out of the program's log the messages Qt's screen-reader bridge (AT-SPI) writes about
// requests of the reader's own that the program can neither cause nor avoid; every other
// message goes on to the handler installed before. Each left out by its exact category and
// text:
// - qt.accessibility.atspi, `Subscription string not handled: "Window:Destroy:"`: Orca 48 asks
//   to hear of destroyed windows, an event Qt's bridge does not send (Qt 6.8).
// - default, `QSpiApplication::keyEventError  "org.freedesktop.DBus.Error.NoReply" ...` and
//   `QSpiApplication::notifyKeyboardListenerCallback with no queued key called`: Qt lets the
//   reader see each key first and waits a fixed 100 ms for its answer; when the reader answers
//   later (Orca 43 while it speaks), Qt says so, hands the key on unchanged, and says so again
//   when the late answer comes.
// - default, `WARNING QAccessibleTable::indexOfChild Fix my children... ...`: the reader asks
//   Qt's own interface of an item view (a chooser's list) for the place of a widget inside the
//   view, its viewport, which that interface does not count among its children (it answers
//   that it has no such child). Seen with Orca 43 on a busy machine, when the choosers are
//   disabled at START and every widget in them says so.
class ReaderNoise {
public:
    // Installs the filter once; call it after any handler that is installed for a while only.
    static void Filter();
};

}  // namespace brawl
