#!/usr/bin/env bash
# Close requests at every message box on an X display with no window manager, sent as a close
# box sends them (WM_DELETE_WINDOW): see close_requests.sh.
# Usage: closing.sh PROGRAM CLOSE_WINDOW_HELPER
set -euo pipefail
here=$(dirname "$0")
. "$here/lib.sh" "$@"
. "$here/knockout.sh"
. "$here/close_requests.sh"

press() { xdotool key "$1"; }
ask_to_close() { "$close_window" "$1"; }
keyboard_to() { xdotool windowfocus --sync "$1"; }
# With no window manager the viewer opens centred over the battle window's lower right part.
move_aside() { xdotool windowmove --sync "$1" 700 520; }

open_battle
close_at_every_box
echo "PASS"
