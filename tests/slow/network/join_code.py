#!/usr/bin/env python3
"""Prints the join code a hosting game's network window shows, as a screen reader reads it
through AT-SPI: the code label's reading "Join code: 7 K Q - M 4 D" gives 7KQ-M4D. Waits up to
ten seconds for the window, and for a code other than the one given as the first argument
(after the code was replaced). Runs in the game's session bus, with the accessibility bus on
(the game started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)."""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
import accessible_tree  # noqa: E402

PREFIX = "Join code: "


def shown_code():
    # Every game on the bus: a guest's join page may be there too, its field named "Join code"
    # without a code.
    for app in accessible_tree.pyatspi.Registry.getDesktop(0):
        if app is None or app.name != accessible_tree.PROGRAM:
            continue
        for node in accessible_tree.walk(app):
            name = node.name or ""
            showing = node.getState().contains(accessible_tree.pyatspi.STATE_SHOWING)
            if name.startswith(PREFIX) and showing:
                return name[len(PREFIX):].replace(" ", "")
    return None


def main(argv):
    old = argv[1] if len(argv) > 1 else None
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        code = shown_code()
        if code and code != old:
            print(code)
            return 0
        time.sleep(0.1)
    print("no join code shown", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
