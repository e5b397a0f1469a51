#!/usr/bin/env bash
# Close requests at every message box under a real window manager (openbox on Xvfb), sent as
# openbox's close box sends them (WM_DELETE_WINDOW): see tests/slow/e2e/close_requests.sh.
# Usage: closing.sh PROGRAM CLOSE_WINDOW_HELPER
set -euo pipefail
here=$(dirname "$0")
. "$here/../e2e/lib.sh" "$@"
. "$here/session.sh"
. "$here/../e2e/knockout.sh"
. "$here/../e2e/close_requests.sh"

keyboard_to() { xdotool windowactivate --sync "$1"; }

start_program
wait_until has_focus "$splash" || fail "the splash did not get the keyboard"
press a
wait_until shown "$BattleSize" || fail "the battle window did not open"
find_battle
wait_until has_focus "$battle" || fail "the battle window did not get the keyboard"
wait_until battle_drawn || fail "the battle window was not drawn"
close_at_every_box
echo "PASS"
