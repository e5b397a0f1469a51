#!/usr/bin/python3
"""Prints the lines of the battle window's fight history as a screen reader finds them through
AT-SPI, one a line (none before the window or the list is there). Usage: history.py
"""
from accessible_tree import program, walk

app = program()
if app is not None:
    for node in walk(app):
        if node.getRoleName() == "list" and node.name == "Fight history":
            for line in node:
                print(line.name)
