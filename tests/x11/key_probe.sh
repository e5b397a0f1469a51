#!/usr/bin/env bash
# Presses real keys on the key probe with xdotool and checks the virtual-key codes and
# characters it reports, then checks with xprop that its borderless window is kept out of
# the task bar, also when shown again after a window manager dropped its state, and that
# its plain window is not. Runs on a display of its own, under
# xvfb-run -a -s "-noreset ...": there is no window manager, so the probe's window gets the
# keyboard from xdotool windowfocus.
# Usage: key_probe.sh PROBE_PROGRAM
set -euo pipefail

probe=${1:?usage: key_probe.sh PROBE_PROGRAM}
work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    printf 'FAIL: %s\n--- probe output:\n' "$*" >&2
    cat "$work/out" "$work/err" >&2
    exit 1
}

# Waits until the probe has printed at least $1 lines.
wait_for_lines() {
    for _ in $(seq 100); do
        [ "$(wc -l <"$work/out")" -ge "$1" ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "the probe ended early"
        sleep 0.1
    done
    fail "the probe printed fewer than $1 lines"
}

window_id() { awk -v name="$1" '$1 == name { print $2 }' "$work/out"; }

setxkbmap us
"$probe" >"$work/out" 2>"$work/err" &
pid=$!
wait_for_lines 2
echo_window=$(window_id echo)
xdotool windowfocus --sync "$echo_window"

# US layout, then the French one, whose number row types & é " ' without Shift. Num Lock
# starts off. xdotool holds Num_Lock down around each keypad digit (a 144 each time); as
# Num Lock locks on a press and unlocks on the release of the next press, it is on for
# KP_1, still on for KP_2 and off after it, on again for shift+KP_3 (which X then types as
# KP_Next: Shift must not change the code) and turned off by the Num_Lock press after it.
xdotool key 1 shift+2 ctrl+3 alt+4 KP_End KP_1 KP_2 shift+KP_3 Num_Lock KP_Down a Left F1 \
    space Return
setxkbmap fr
xdotool key ampersand eacute quotedbl apostrophe shift+ampersand a
setxkbmap us

# Waits until window $1 is in map state $2 (IsViewable, IsUnMapped).
wait_for_map_state() {
    for _ in $(seq 50); do
        xwininfo -id "$1" | grep -q "Map State: $2" && return 0
        sleep 0.1
    done
    fail "window $1 never reached $2"
}

# $1: what the window is at this point.
expect_skip_states() {
    local state
    state=$(xprop -id "$borderless" _NET_WM_STATE)
    for atom in _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
        grep -q "$atom" <<<"$state" || fail "the borderless window $1 lacks $atom: $state"
    done
}

borderless=$(window_id borderless)
expect_skip_states "when first shown"
state=$(xprop -id "$echo_window" _NET_WM_STATE)
grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state" \
    && fail "the plain window is kept out of the task bar: $state"

# A window manager removes the state of a window that is hidden (withdrawn).
xdotool key F5
wait_for_map_state "$borderless" IsUnMapped
xprop -id "$borderless" -remove _NET_WM_STATE
xdotool key F6
wait_for_map_state "$borderless" IsViewable
expect_skip_states "when shown again"
xdotool windowfocus --sync "$echo_window"

xdotool key Escape
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Esc did not end the probe"
wait "$pid" || fail "the probe failed"
pid=

expected='vk=49 text=1
vk=16 text=
vk=50 text=@
vk=17 text=
vk=51 text=\x1b
vk=18 text=
vk=52 text=4
vk=35 text=
vk=144 text=
vk=97 text=1
vk=144 text=
vk=98 text=2
vk=16 text=
vk=144 text=
vk=99 text=
vk=144 text=
vk=40 text=
vk=65 text=a
vk=37 text=
vk=112 text=
vk=32 text= 
vk=13 text=\x0d
vk=49 text=&
vk=50 text=é
vk=51 text="
vk=52 text='"'"'
vk=16 text=
vk=49 text=1
vk=65 text=a
vk=116 text=
vk=117 text=
vk=27 text=\x1b'
actual=$(grep '^vk=' "$work/out")
diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") >&2 \
    || fail "the key codes differ from the expected ones (< expected, > reported)"
echo "all keys and window states as expected"
