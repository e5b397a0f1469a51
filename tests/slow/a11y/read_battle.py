#!/usr/bin/python3
"""Reads the battle window through AT-SPI, as a screen reader does, while a fight goes on.

Expects the program to show its battle window with both fighters chosen and a fight started.
Listens for the notifications and announcements a reader speaks, makes one move for each player with real X key
presses (xdotool, the window focused), then reads the window's accessible tree: the choosers
keep their purpose as name with the fighter as text; the hit points, the remaining time and
whose turn it is are each one object whose name says it in words; the last move reads its
sentence; no digit picture, frame or separator is in the tree. Each move was announced, its
sentence and then the hit points it changed. Prints what it read. Usage: read_battle.py WINDOW_ID
"""
import re
import subprocess
import sys

import pyatspi
from accessible_tree import program, walk
from gi.repository import GLib

window_id = sys.argv[1]
heard = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def battle_window():
    app = program()
    if app is None:
        fail("the program is not on the accessibility bus")
    # The one on screen: windows closed while a reader listens stay, hidden, in the tree.
    for window in app:
        if window is not None and window.name == "brawlQuasar" \
                and window.getState().contains(pyatspi.STATE_SHOWING):
            return window
    fail("no battle window in the accessible tree")


def listen(event):
    """Keeps what a reader speaks: the name of each notification that appears (Qt before 6.8)
    and the text of each announcement (Qt 6.8 and later), one line for each text it holds."""
    if event.type == "object:announcement":
        heard.extend(line for line in str(event.any_data).split("\n") if line)
        return
    source = event.source
    if source is not None and event.detail1 and source.getRoleName() == "notification":
        heard.append(source.name)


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


pyatspi.Registry.registerEventListener(listen, "object:state-changed:showing",
                                       "object:announcement")
GLib.timeout_add(700, next_step)
pyatspi.Registry.start()

window = battle_window()
nodes = list(walk(window))
controls = [(node.getRoleName(), node.name) for node in nodes]
lists = [node for node in nodes if node.getRoleName() == "list" and node.name == "Fight history"]
if len(lists) != 1:
    fail("no fight history list in the accessible tree")
history = [line.name for line in lists[0]]
print("Read from the battle window (the choosers' twenty items each left out):")
for role, name in controls:
    if name and not (role == "list item" and name not in history):
        print("  %-12s %r" % (role, name))


def named(pattern, role="label"):
    found = [n for r, n in controls if r == role and re.fullmatch(pattern, n)]
    if len(found) != 1:
        fail("%d objects say %s" % (len(found), pattern))
    return found[0]


choosers = {node.name: node.queryText().getText(0, -1) for node in nodes
            if node.getRoleName() == "combo box"}
if choosers != {"Fighter 1": "Velmira", "Fighter 2": "QZ7R"}:
    fail("the choosers read %r" % choosers)
points1 = named(r"Player 1 hit points: \d+")
points2 = named(r"Player 2 hit points: \d+")
named(r"Remaining time: \d:\d\d")
named(r"Player 1's turn")
if len(history) != 2 or not all(history):
    fail("the fight history holds %r" % history)
named(re.escape(history[-1]))
decorations = [(r, n) for r, n in controls if r in ("image", "separator", "status bar")
               and not n.endswith("portrait")]
if decorations:
    fail("decorations in the tree: %r" % decorations)
print("Last move: %s\n%s\n%s" % (history[-1], points1, points2))

# Each move was announced: its sentence, then the hit points it changed.
print("Announced: %r" % heard)
if heard != [history[0], points2, history[1], points1]:
    fail("announced %r" % heard)
