#!/usr/bin/env bash
# Close requests at every message box in a headless sway session, each sway's kill (the
# compositor's close, as a close button or the desktop's close key sends it): with XWayland
# off the program runs natively on Wayland, with it on as an X client of sway. See
# tests/slow/e2e/close_requests.sh.
# Usage: closing.sh PROGRAM on|off
set -euo pipefail
here=$(dirname "$0")
. "$here/../e2e/lib.sh" "$1"
. "$here/session.sh" "${2:?usage: closing.sh PROGRAM on|off}"
. "$here/../e2e/knockout.sh"
. "$here/../e2e/close_requests.sh"

press() { type_keys -k "$1"; }
ask_to_close() { close_window "$1"; }
keyboard_to() { focus "$1"; }

start_program
focus "$splash"
type_keys a
wait_until shown "$BattleSize" || fail "the battle window did not open: $(windows)"
battle=$(window_of_size "$BattleSize")
window_of_size "$BattleSize" >/dev/null
bx=$wx by=$wy
focus "$battle"
close_at_every_box
echo "PASS"
