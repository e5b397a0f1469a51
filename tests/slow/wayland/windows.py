#!/usr/bin/python3
"""Lists the windows of one process from sway's window tree (swaymsg -t get_tree on stdin).

One line per window: "ID X Y WIDTH HEIGHT SHELL FOCUSED TITLE", where X, Y, WIDTH and HEIGHT
are the window's own area (without sway's border) on the screen, SHELL is xdg_shell for a
native Wayland window and xwayland for an X client, and FOCUSED is 1 for the window with the
keyboard. Usage: windows.py PID
"""
import json
import signal
import sys


def views(node):
    """Yields every window (a node with a process) under node."""
    if node.get("pid"):
        yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from views(child)


def main():
    pid = int(sys.argv[1])
    for view in views(json.load(sys.stdin)):
        if view["pid"] != pid or not view.get("visible", True):
            continue
        outer, inner = view["rect"], view["window_rect"]
        print(view["id"], outer["x"] + inner["x"], outer["y"] + inner["y"],
              inner["width"], inner["height"], view.get("shell", "?"),
              int(view.get("focused", False)), view.get("name") or "")


# A reader that wants only the first window it looks for closes the pipe early: end quietly.
signal.signal(signal.SIGPIPE, signal.SIG_DFL)
main()
