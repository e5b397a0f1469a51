#!/usr/bin/env bash
# Starts the program with AT-SPI on, as a desktop with a screen reader running does, gets to
# the battle window with real X events, chooses a fighter on each side and starts a fight; then
# read_battle.py makes moves and reads the window's accessible tree.
# Runs under xvfb-run -a -s "-noreset ..." and dbus-run-session (a session bus of its own).
# Usage: screen_reader.sh PROGRAM
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/lib.sh" "${1:?usage: screen_reader.sh PROGRAM}"

# The accessibility bus must be up before the program starts, which then joins it at once.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || fail "no accessibility bus (at-spi2-core)"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

open_battle
# Items of the sorted chooser lists: Velmira is the 19th name, QZ7R the 18th.
choose_fighters 18 17
click_start
sleep 0.3

"$python" "$here/read_battle.py" "$battle"
