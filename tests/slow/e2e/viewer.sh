#!/usr/bin/env bash
# The profile viewer beside a running fight: a click on the splash window's margin opens the
# battle window; START, then "Character Profiles!!!" opens the viewer centred on the screen
# while the fight clock keeps counting (read twice, over two seconds apart). Keys typed into
# the viewer make no move; typed into the battle window beside it, they do. Closing the
# battle window (WM_DELETE_WINDOW, as from its close box) ends the fight without a message
# and leaves the program running with the viewer alone, until a click on its red "X" ends
# it with status 0.
# Usage: viewer.sh PROGRAM CLOSE_WINDOW_HELPER
set -euo pipefail
. "$(dirname "$0")/lib.sh" "$@"

start_program
eval "$(xdotool getwindowgeometry --shell "$splash")"
xdotool mousemove --sync $((X + 5)) $((Y + HEIGHT / 2)) click 1  # its left margin
battle_opened

click_start
look_until started eval '[ "$points1 $points2" = "600 600" ]' || fail "START did not set the hit points"
click_profiles
wait_until shown "$ViewerSize" || fail "Character Profiles!!! did not open the viewer"
viewer=$(window_of_size "$ViewerSize")
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
eval "$(xdotool getwindowgeometry --shell "$viewer")"
[ "$X,$Y" = "$(((screen_w - WIDTH) / 2)),$(((screen_h - HEIGHT) / 2))" ] \
    || fail "the viewer is at $X,$Y, not centred"
shown "$BattleSize" || fail "the battle window went away when the viewer opened"

# The clock runs on beside the viewer, one second a second: it moves on by two, and by no more
# than the whole seconds that went by between the two looks.
xdotool windowfocus --sync "$viewer"
first_at=$(now_ns)
look "viewer open"
first=$(seconds "$clock")
look_until "viewer open, later" eval '[ $((first - $(seconds "$clock"))) -ge 2 ]' \
    || fail "the clock stopped beside the viewer at $clock"
second=$(seconds "$clock")
elapsed=$(seconds_since "$first_at")
[ $((first - second)) -le "$elapsed" ] \
    || fail "the clock went from $first to $second s in $elapsed s"

# Keys go to the active window only. Player 2's side lies under the viewer; player 1's light
# shows whether a move was made.
xdotool key 3
sleep 0.5
look "3 typed into the viewer"
[ "$light1" = "#FF0000" ] || fail "a key typed into the viewer made a move"
xdotool windowfocus --sync "$battle"
xdotool key 3
look_until "3 typed into the battle window" eval '[ "$light1" = "#000000" ]' \
    || fail "a key typed into the battle window beside the viewer made no move"

"$close_window" "$battle" || fail "could not send the close message"
wait_until not_shown "$BattleSize" || fail "the battle window did not close"
sleep 1.5
no_message_box || fail "closing the battle window mid-fight showed a message"
kill -0 "$pid" 2>/dev/null || fail "the program ended while the profile viewer was open"
shown "$ViewerSize" || fail "the profile viewer closed with the battle window"
screenshot viewer-alone
eval "$(xdotool getwindowgeometry --shell "$viewer")"
read -r x y < <(centre_of FrmProfile LblCloseMe)  # the red "X"
xdotool mousemove --sync $((X + x)) $((Y + y)) click 1
expect_exit_zero
echo "PASS"
