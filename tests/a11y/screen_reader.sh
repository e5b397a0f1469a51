#!/usr/bin/env bash
# Starts the program with AT-SPI on, as a desktop with a screen reader running does, gets to
# the battle window with real X events, chooses a fighter on each side and starts a fight; then
# read_battle.py makes moves and reads the window's accessible tree.
# Runs under xvfb-run -a -s "-noreset ..." and dbus-run-session (a session bus of its own).
# Usage: screen_reader.sh PROGRAM
set -euo pipefail

app=${1:?usage: screen_reader.sh PROGRAM}
here=$(cd "$(dirname "$0")" && pwd)
pid=
err=$(mktemp)
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
    rm -f "$err"
}
trap cleanup EXIT

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    [ -s "$err" ] && { printf -- '--- program output:\n' >&2; cat "$err" >&2; }
    exit 1
}

wait_until() {
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Prints the id of the program's visible window of size $1 (WxH).
window_of_size() {
    local w
    for w in $(xdotool search --onlyvisible --class brawlquasar 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$w")"
        [ "${WIDTH}x${HEIGHT}" = "$1" ] && { echo "$w"; return 0; }
    done
    return 1
}
popup_other_than() {
    local w
    for w in $(xdotool search --onlyvisible --class brawlquasar 2>/dev/null); do
        [ "$w" = "$1" ] && continue
        eval "$(xdotool getwindowgeometry --shell "$w")"
        [ "$HEIGHT" -gt 100 ] && { echo "$w"; return 0; }
    done
    return 1
}

# The accessibility bus must be up before the program starts, which then joins it at once.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || fail "no accessibility bus (at-spi2-core)"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$app" 2>"$err" &
pid=$!

wait_until window_of_size 498x335 >/dev/null || fail "the splash window did not appear"
splash=$(window_of_size 498x335)
xdotool windowfocus --sync "$splash" key a
wait_until window_of_size 620x449 >/dev/null || fail "the battle window did not appear"
battle=$(window_of_size 620x449)
eval "$(xdotool getwindowgeometry --shell "$battle")"
bx=$X by=$Y

# Opens the chooser at x $1, y $2 (pixels in the window), types $3 to reach an item of the
# list and presses Enter to choose it.
choose() {
    xdotool mousemove --sync $((bx + $1)) $((by + $2)) click 1
    wait_until popup_other_than "$battle" >/dev/null || fail "the chooser list did not open"
    sleep 0.3
    xdotool type --delay 50 "$3"
    xdotool key Return
    wait_until eval '! popup_other_than "$battle" >/dev/null' || fail "the chooser list stayed open"
}
choose 120 40 Velmira
choose 500 40 QZ7R
xdotool mousemove --sync $((bx + 80)) $((by + 84)) click 1   # START
sleep 0.3

/usr/bin/python3 "$here/read_battle.py" "$battle"
