#!/usr/bin/env bash
# SIGTERM at random moments on native Wayland (a headless sway session with XWayland off): see
# tests/slow/e2e/terminating.sh.
# Usage: sigterm.sh PROGRAM ROUNDS
set -euo pipefail
here=$(dirname "$0")
. "$here/../e2e/lib.sh" "$1"
. "$here/session.sh" off
. "$here/../e2e/terminating.sh"

press() { type_keys -k "$1"; }
keyboard_to() { focus "$1"; }

terminate_at_random_moments "${2:?usage: sigterm.sh PROGRAM ROUNDS}"
echo "PASS"
