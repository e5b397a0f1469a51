# openbox on the Xvfb display of a scenario, and the end-to-end helpers of tests/slow/e2e/lib.sh that
# a window manager changes: keys go to the window openbox has made active, a window is given
# the keyboard by asking openbox to activate it, and the battle window's client area is found
# inside openbox's frame.
# Usage in a scenario, after lib.sh:  . session.sh

openbox --sm-disable >"$work/wm.log" 2>&1 &
wm_pid=$!
at_exit 'kill "$wm_pid" 2>/dev/null'
failure_logs+=("$work/wm.log")
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_until wm_running || fail "openbox did not start"

press() { xdotool key "$1"; }
# A box is reached as a player reaches it, by asking the window manager to activate it. No key
# goes to the battle window after a box, so the keyboard stays where openbox puts it.
key_to_box() { xdotool windowactivate --sync "$1" key "$2" 2>/dev/null || true; }
keyboard_to_battle() { :; }
# Asks window $1 to close as openbox's close box does: WM_DELETE_WINDOW.
ask_to_close() { "$close_window" "$1"; }
# The value of the X property $2 of window $1, as xprop prints it after the "=".
property() { xprop -id "$1" "$2" | sed -n 's/^[^=]*= //p'; }
# The window with the keyboard, or the top-level window that holds it.
has_focus() {
    local focus
    focus=$(xdotool getwindowfocus)
    [ "$focus" = "$1" ] || [ "$(xdotool getwindowfocus -f)" = "$1" ]
}
# The battle window's client area within openbox's frame: its id in battle, its place in bx, by.
find_battle() {
    battle=$(window_of_size "$BattleSize")
    read -r bx by < <(xwininfo -id "$battle" \
        | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { print x, $NF }')
}
