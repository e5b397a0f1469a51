#!/usr/bin/env bash
# The program ends on native Wayland every time: RUNS times over, in one headless sway
# session with XWayland off, the splash is left with a key and the battle window asked to
# close; each time the program must end with status 0 within 2 s.
# Usage: exit.sh PROGRAM RUNS
set -euo pipefail
here=$(dirname "$0")
. "$here/../e2e/lib.sh" "$1"
runs=${2:?usage: exit.sh PROGRAM RUNS}
. "$here/session.sh" off

ended() { ! kill -0 "$pid" 2>/dev/null; }
for run in $(seq "$runs"); do
    start_program
    focus "$splash"
    type_keys a
    wait_until shown "$BattleSize" || fail "run $run: the battle window did not open"
    battle=$(window_of_size "$BattleSize")
    close_window "$battle"
    wait_briefly ended || fail "run $run: the program still runs 2 s after its last window closed"
    status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "run $run: the program ended with status $status"
done
echo "PASS: $runs of $runs runs ended with status 0 within 2 s"
