#!/usr/bin/python3
"""Reads the battle window through AT-SPI, as a screen reader does, while a fight goes on.

Expects the program to show its battle window with both fighters chosen and a fight started.
Listens for the events readers speak from, makes one move for each player with real X key
presses (xdotool, the window focused), then reads the window's accessible tree and checks it
names the chosen fighters, says the last move's sentence and both players' hit points in words,
and that each move reached the listener. Prints what it read. Usage: read_battle.py WINDOW_ID
"""
import re
import subprocess
import sys

import pyatspi
from gi.repository import GLib

window_id = sys.argv[1]
heard = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "brawlQuasar":
            return app
    fail("the program is not on the accessibility bus")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def battle_window():
    for window in application():
        if window is not None and window.name == "brawlQuasar":
            return window
    fail("no battle window in the accessible tree")


def listen(event):
    """Keeps (event type, object name, what the event tells) of each event."""
    source = event.source
    if source is None:
        return
    if event.type.startswith("object:children-changed"):
        told = event.any_data.name if event.any_data is not None else ""
    else:
        told = source.description
    heard.append((event.type, source.name, told))


def press(keys):
    for key in keys:
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id, "key", key], check=True)


# Player 1 presses the main-row 1, player 2 the keypad 1 (xdotool turns Num Lock on for it).
steps = [lambda: press(["1"]), lambda: press(["KP_1"])]


def next_step():
    if steps:
        steps.pop(0)()
        return True
    pyatspi.Registry.stop()
    return False


pyatspi.Registry.registerEventListener(
    listen, "object:property-change:accessible-description", "object:children-changed:add")
GLib.timeout_add(700, next_step)
pyatspi.Registry.start()

window = battle_window()
controls = [(node.getRoleName(), node.name, node.description) for node in walk(window)]
lists = [node for node in walk(window) if node.getRoleName() == "list"
         and node.name == "Fight history"]
if len(lists) != 1:
    fail("no fight history list in the accessible tree")
history = [line.name for line in lists[0]]
print("Read from the battle window (the choosers' twenty items each left out):")
for role, name, description in controls:
    if (name or description) and not (role == "list item" and name not in history):
        print("  %-12s name=%r description=%r" % (role, name, description))


def described(pattern):
    found = [d for _, _, d in controls if re.fullmatch(pattern, d)]
    if not found:
        fail("nothing says " + pattern)
    return found[0]


chooser_names = sorted(n for r, n, _ in controls if r == "combo box")
if chooser_names != ["QZ7R", "Velmira"]:
    fail("the choosers read %r" % chooser_names)
described(r"Fighter 1 chooser: Velmira")
described(r"Fighter 2 chooser: QZ7R")
points1 = described(r"Player 1 hit points: \d+")
points2 = described(r"Player 2 hit points: \d+")
described(r"Remaining time: \d:\d\d")
described(r"Player 1's turn")

last_move = [d for r, n, d in controls if n == "Last move"]
if len(history) != 2:
    fail("the fight history holds %r" % history)
if last_move != [history[-1]] or not history[-1]:
    fail("the last move reads %r, the newest history line %r" % (last_move, history[-1]))
print("Last move: %s\n%s\n%s" % (last_move[0], points1, points2))

# Each move told readers of its sentence, its new history line and the hit points. (A reader
# may be sent one change more than once.)
sentences = {t for e, n, t in heard if e.endswith("accessible-description") and n == "Last move"}
added = [t for e, n, t in heard if e.startswith("object:children-changed:add")
         and n == "Fight history"]
points = {t for e, n, t in heard if e.endswith("accessible-description")
          and n in ("Player 1 hit points", "Player 2 hit points")}
print("Heard the sentences %r, the new history lines %r and the hit points %r"
      % (sorted(sentences), added, sorted(points)))
if sentences != set(history) or added != history or not {points1, points2} <= points:
    fail("events heard: %r" % heard)
