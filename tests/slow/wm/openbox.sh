#!/usr/bin/env bash
# The game under a real window manager (openbox on Xvfb), played from the splash to the
# knock-out. The splash is centred on the screen, undecorated, and kept out of the task bar
# and the pager. Once it is left, the battle window has the keyboard without a click, so
# player 1's first key makes a move; its client area is 620 x 449 and stays so when it is
# asked to resize, and it asks for a close box alone. Its close box ends the program with
# status 0.
# Usage: openbox.sh PROGRAM CLOSE_WINDOW_HELPER
set -euo pipefail
here=$(dirname "$0")
. "$here/../e2e/lib.sh" "$@"
. "$here/session.sh"
. "$here/../e2e/knockout.sh"

start_program
eval "$(xdotool getwindowgeometry --shell "$splash")"
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
[ $((X + WIDTH / 2 - screen_w / 2)) -ge -1 ] && [ $((X + WIDTH / 2 - screen_w / 2)) -le 1 ] \
    && [ $((Y + HEIGHT / 2 - screen_h / 2)) -ge -1 ] && [ $((Y + HEIGHT / 2 - screen_h / 2)) -le 1 ] \
    || fail "the splash (${WIDTH}x$HEIGHT at $X,$Y) is not centred on the ${screen_w}x$screen_h screen"
[ "$(property "$splash" _NET_FRAME_EXTENTS)" = "0, 0, 0, 0" ] \
    || fail "openbox decorated the splash: frame $(property "$splash" _NET_FRAME_EXTENTS)"
states=$(property "$splash" _NET_WM_STATE)
[[ $states == *_NET_WM_STATE_SKIP_TASKBAR* && $states == *_NET_WM_STATE_SKIP_PAGER* ]] \
    || fail "the splash's window states are \"$states\""
echo "splash: centred at $X,$Y, undecorated, states $states"

# The splash has the keyboard as openbox shows it; a letter leaves it.
wait_until has_focus "$splash" || fail "the splash did not get the keyboard"
xdotool key a
wait_until shown "$BattleSize" || fail "the battle window did not open"
wait_until not_shown "$SplashSize" || fail "the splash window stayed"
battle=$(window_of_size "$BattleSize")
wait_until has_focus "$battle" || fail "the battle window did not get the keyboard"
echo "battle window: has the keyboard"

# Only a close box: the Motif hints ask for the close function and a title, but neither
# minimising nor maximising (functions 0x8 and 0x10, decorations 0x20 and 0x40); the size
# hints fix the size.
IFS=', ' read -r motif_flags functions decorations _ < <(property "$battle" _MOTIF_WM_HINTS)
(( (motif_flags & 3) == 3 && (functions & 0x20) && !(functions & 0x18) && (decorations & 0x8) \
   && !(decorations & 0x60) )) \
    || fail "the battle window's Motif hints are $(property "$battle" _MOTIF_WM_HINTS)"
fixed="${BattleSize/x/ by }"
xprop -id "$battle" WM_NORMAL_HINTS | grep -q "program specified minimum size: $fixed" \
    && xprop -id "$battle" WM_NORMAL_HINTS | grep -q "program specified maximum size: $fixed" \
    || fail "the battle window's size is not fixed: $(xprop -id "$battle" WM_NORMAL_HINTS)"
xdotool windowsize "$battle" 800 600
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$battle")"
[ "${WIDTH}x$HEIGHT" = "$BattleSize" ] || fail "openbox resized the battle window to ${WIDTH}x$HEIGHT"
find_battle
echo "battle window: $BattleSize client area at $bx,$by (xdotool: $X,$Y), kept after a resize to 800x600"

choose_fighters 0 1
click_start
fight_to_knockout
has_focus "$battle" || fail "the battle window lost the keyboard"

# openbox's close box: the rightmost button of the title bar, which lies above the client
# area in the frame's top extent.
IFS=', ' read -r _ right top _ < <(property "$battle" _NET_FRAME_EXTENTS)
close_x=$((bx + ${BattleSize%x*} + right - 10))
echo "closing with the close box at $close_x,$((by - top / 2)) (frame: right $right, top $top)"
xdotool mousemove --sync "$close_x" $((by - top / 2)) click 1
expect_exit_zero
echo "PASS"
