#!/usr/bin/env bash
# SIGTERM at random moments on an X display: see terminating.sh.
# Usage: sigterm.sh PROGRAM CLOSE_WINDOW_HELPER ROUNDS
set -euo pipefail
here=$(dirname "$0")
. "$here/lib.sh" "$@"
. "$here/terminating.sh"

press() { xdotool key "$1"; }
keyboard_to() { xdotool windowfocus --sync "$1"; }

terminate_at_random_moments "${3:?usage: sigterm.sh PROGRAM CLOSE_WINDOW_HELPER ROUNDS}"
echo "PASS"
