#!/usr/bin/env bash
# Presses real keys on the key probe with xdotool and checks the virtual-key codes and
# characters it reports, then checks with xprop that its borderless window is kept out of
# the task bar, also when shown again after a window manager dropped its state, and that
# its plain window is not. Runs on a display of its own, under
# xvfb-run -a -s "-noreset ...": there is no window manager, so the probe's window gets the
# keyboard from xdotool windowfocus.
# Usage: key_probe.sh PROBE_PROGRAM
set -euo pipefail

. "$(dirname "$0")/../e2e/lib.sh" "${1:?usage: key_probe.sh PROBE_PROGRAM}"

# The probe prints one line for each key it gets, and its windows' ids first.
launch_program() {
    "$app" >"$work/out" 2>"$work/err" &
    pid=$!
}
lines_at_least() { [ "$(wc -l <"$work/out")" -ge "$1" ]; }
window_id() { awk -v name="$1" '$1 == name { print $2 }' "$work/out"; }

setxkbmap us
launch_program
wait_until lines_at_least 2 || fail "the probe did not show its windows"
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

# Whether window $1 is in map state $2 (IsViewable, IsUnMapped).
in_map_state() { xwininfo -id "$1" | grep -q "Map State: $2"; }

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
wait_until in_map_state "$borderless" IsUnMapped || fail "the borderless window stayed mapped"
xprop -id "$borderless" -remove _NET_WM_STATE
xdotool key F6
wait_until in_map_state "$borderless" IsViewable || fail "the borderless window was not shown again"
expect_skip_states "when shown again"
xdotool windowfocus --sync "$echo_window"

# Esc ends the probe, with status 0.
xdotool key Escape
expect_exit_zero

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
