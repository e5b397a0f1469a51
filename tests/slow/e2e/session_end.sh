#!/usr/bin/env bash
# The X server going away while a message box is open: see end_session_at_a_box in
# terminating.sh. The scenario runs its own Xvfb, which it ends.
# Usage: session_end.sh PROGRAM CLOSE_WINDOW_HELPER
set -euo pipefail
here=$(dirname "$0")
. "$here/lib.sh" "$@"
. "$here/terminating.sh"
# -noreset, as xvfb-run is given everywhere else: by default Xvfb starts over each time its last
# client leaves (here xdpyinfo, then setxkbmap), which throws away the layout setxkbmap set and
# races with the program connecting meanwhile. What Xvfb says is shown with a failure.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
    2>"$work/xvfb.log" &
x_pid=$!
at_exit 'kill "$x_pid" 2>/dev/null'
failure_logs+=("$work/xvfb.log")
wait_until test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")
x_answers() { xdpyinfo >/dev/null 2>&1; }
wait_until x_answers || fail "Xvfb does not answer on $DISPLAY"

press() { xdotool key "$1"; }
keyboard_to() { xdotool windowfocus --sync "$1"; }
end_session() { kill "$x_pid"; }

end_session_at_a_box
echo "PASS"
