#!/usr/bin/env bash
# STOP ends a fight at the next tick: START with no fighter chosen, one move, STOP; the next
# tick brings up "Game Over." while the clock still shows its time, and once the message is
# dismissed with Escape the clock reads 0:00. START again sets both sides to 600 and the
# clock runs from 5:00 again instead of ending the new fight. Closing the window during that
# fight ends the program silently with status 0.
# Usage: stop.sh PROGRAM CLOSE_WINDOW_HELPER
set -euo pipefail
. "$(dirname "$0")/lib.sh" "$@"

open_battle
look loaded
[ "$clock $points1 $points2" = "5:00 ___ ___" ] || fail "the window opened with other readouts"

# START needs no chosen fighter.
click_start
look_until started eval '[ "$points1 $points2" = "600 600" ]' || fail "START did not set the hit points"
xdotool windowfocus --sync "$battle"
xdotool key 1
look_until "player 1 move 1 (1)" eval '[ "$light1" = "#000000" ]' || fail "the move did not pass the turn"
[ "$(number "$points2")" -lt 600 ] || fail "player 1's plain hit took nothing"

# STOP right after a tick, so that the next one is nearly a second away.
tick_from=$clock
look_until "a tick" eval '[ "$clock" != "$tick_from" ]' || fail "the clock does not run"
click_stop
stopped_at=$(now_ns)
look "STOP"
stopped=$(seconds "$clock")
wait_until message_box >/dev/null || fail "no Game Over message at the tick after STOP"
look "Game Over message open"
shown_at_end=$(seconds "$clock")
# The Game Over tick leaves the readout as it was. A slow machine may see one tick before it,
# or as many as whole seconds went by between the two looks.
slack=$((($(now_ns) - stopped_at) / 1000000000))
[ "$slack" -ge 1 ] || slack=1
[ "$shown_at_end" -le "$stopped" ] && [ "$shown_at_end" -ge $((stopped - slack)) ] \
    || fail "the clock read $clock when the fight ended"
dismiss_message Escape "Game Over"
look_until "fight over" eval '[ "$clock" = 0:00 ]' || fail "the clock shows $clock after STOP"

# The next fight starts afresh and runs its full time: its first tick shows 4:59, and a slow
# look may see later ones, but never more than one a second.
restarted_at=$(now_ns)
click_start
look_until "started again" eval '[ "$points1 $points2" = "600 600" ]' \
    || fail "START after STOP did not reset the hit points"
[ "$clock" = 0:00 ] || [ "$(seconds "$clock")" -ge $((300 - $(seconds_since "$restarted_at"))) ] \
    || fail "the clock read $clock right after START"
look_until "first tick" eval '[ "$clock" != 0:00 ]' || fail "the clock stayed at 0:00"
[ "$(seconds "$clock")" -ge $((300 - $(seconds_since "$restarted_at"))) ] \
    || fail "the new fight's clock reads $clock"
no_message_box || fail "the new fight ended at its first tick"

# Closing the window mid-fight shows no message and ends the program.
"$close_window" "$battle" || fail "could not send the close message"
expect_exit_zero
echo "PASS"
