#!/usr/bin/env bash
# The Wayland compositor going away while a message box is open, with the program running
# natively (a headless sway with XWayland off): see end_session_at_a_box in
# tests/slow/e2e/terminating.sh.
# Usage: session_end.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")
. "$here/../e2e/lib.sh" "$1"
. "$here/session.sh" off
. "$here/../e2e/terminating.sh"

press() { type_keys -k "$1"; }
keyboard_to() { focus "$1"; }
end_session() { kill "$sway_pid"; }

end_session_at_a_box
echo "PASS"
