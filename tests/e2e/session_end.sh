#!/usr/bin/env bash
# The X server going away while a message box is open: see end_session_at_a_box in
# terminating.sh. The scenario runs its own Xvfb, which it ends.
# Usage: session_end.sh PROGRAM CLOSE_WINDOW_HELPER
set -euo pipefail
here=$(dirname "$0")
displays=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displays" 2>/dev/null &
x_pid=$!
for _ in $(seq 100); do [ -s "$displays" ] && break; sleep 0.1; done
[ -s "$displays" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$displays")
rm -f "$displays"
. "$here/lib.sh" "$@"
. "$here/terminating.sh"
x_cleanup() { kill "$x_pid" 2>/dev/null || true; cleanup; }
trap x_cleanup EXIT

press() { xdotool key "$1"; }
keyboard_to() { xdotool windowfocus --sync "$1"; }
end_session() { kill "$x_pid"; }

end_session_at_a_box
echo "PASS"
