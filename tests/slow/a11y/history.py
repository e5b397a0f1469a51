#!/usr/bin/python3
"""Prints the lines of the battle window's fight history as a screen reader finds them through
AT-SPI, one a line (none before the window or the list is there). Usage: history.py
"""
import pyatspi


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.name != "brawlQuasar":
        continue
    for node in walk(app):
        if node.getRoleName() == "list" and node.name == "Fight history":
            for line in node:
                print(line.name)
