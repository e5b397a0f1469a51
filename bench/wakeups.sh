#!/usr/bin/env bash
# How often the program at rest wakes up: the context switches of all its threads (voluntary
# and not, from /proc) over 30 s while the fighters are being chosen, then over 30 s of a
# running fight, on a private Xvfb display. With a pad, PROGRAM is the pad test program
# (tests/slow/pads), which gets one pad plugged in before the splash is left: with --pad a
# virtual pad (SDL reads it every millisecond: it has no device file), with --device-pad a pad
# read through its device file as a real pad is, which EVENT_DEVICE (tests/slow/pads) serves.
# Usage: bench/wakeups.sh PROGRAM [--pad | --device-pad EVENT_DEVICE]
set -euo pipefail
if [ -z "${BRAWL_WAKEUPS_DISPLAY:-}" ]; then
    exec env BRAWL_WAKEUPS_DISPLAY=1 xvfb-run -a -s "-noreset -screen 0 1280x1024x24" "$0" "$@"
fi
program=${1:?usage: wakeups.sh PROGRAM [--pad | --device-pad EVENT_DEVICE]}
work=$(mktemp -d)
device_pid=
cleanup() {
    kill "${pid:-}" 2>/dev/null || true
    if [ -n "$device_pid" ]; then
        kill -TERM "$device_pid" 2>/dev/null || true
        wait "$device_pid" 2>/dev/null || true
        fusermount3 -u -z "$work/input" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/../tests/slow/poll.sh"
if [ "${2:-}" = --device-pad ]; then
    mkdir "$work/input"
    mkfifo "$work/device"
    "${3:?--device-pad needs the event device program}" "$work/input" <"$work/device" &
    device_pid=$!
    exec 4>"$work/device"
    poll 100 [ -e "$work/input/event0" ] || { echo "no event device" >&2; exit 1; }
    export SDL_JOYSTICK_DEVICE=$work/input/event0
fi
mkfifo "$work/commands"
"$program" <"$work/commands" 2>/dev/null &
pid=$!
exec 3>"$work/commands"

# Prints the context switches of each thread as "NAME COUNT", one line each.
per_thread() {
    local task
    for task in /proc/$pid/task/*; do
        printf '%s %s\n' "$(cat "$task/comm")" \
            "$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$task/status")"
    done
}
# Counts over 30 s and prints them for the phase $1.
measure() {
    sleep 1
    per_thread >"$work/before"
    sleep 30
    per_thread >"$work/after"
    printf '%s: ' "$1"
    paste "$work/before" "$work/after" \
        | awk '{ d = $4 - $2; total += d; printf "%s %d, ", $1, d } END { printf "in all %d wake-ups in 30 s\n", total }'
}
visible_window() { xdotool search --onlyvisible --class brawlquasar 2>/dev/null | head -1; }
poll 100 visible_window >/dev/null || { echo "no window" >&2; exit 1; }
case ${2:-} in
--pad) echo "attach 1" >&3 ;;
--device-pad) echo "announce" >&3 ;;
esac
xdotool windowfocus --sync "$(visible_window)" key space
poll 100 eval '[ "$(xdotool search --onlyvisible --class brawlquasar | wc -l)" = 1 ] && [ "$(visible_window)" != "" ]' || true
sleep 1
xdotool windowfocus --sync "$(visible_window)"
measure "choosing"
# Tab to player 2's chooser, Down, Tab to player 1's, Down, back to START and press it.
xdotool key Tab Down Tab Down shift+Tab shift+Tab space
measure "fighting"
