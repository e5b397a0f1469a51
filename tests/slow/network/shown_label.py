#!/usr/bin/env python3
"""Whether a game's window shows a label that reads TEXT, as a screen reader finds it through
AT-SPI: exits 0 when one does, 1 when none does. Runs in the game's session bus, with the
accessibility bus on (the game started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1).
Usage: shown_label.py TEXT"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
import accessible_tree  # noqa: E402


def shown(text):
    pyatspi = accessible_tree.pyatspi
    app = accessible_tree.program()
    if app is None:
        return False
    return any(node.name == text and node.getRole() == pyatspi.ROLE_LABEL
               and node.getState().contains(pyatspi.STATE_SHOWING)
               for node in accessible_tree.walk(app))


if __name__ == "__main__":
    sys.exit(0 if shown(sys.argv[1]) else 1)
