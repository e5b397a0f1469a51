#!/usr/bin/env bash
# Plays the program on a display of its own with real X events and reads the screen back:
# the splash window comes up centred, an arrow key leaves it, a letter opens the battle
# window with the clock at 5:00 and unlit hit points; a fighter is chosen on each side with
# the mouse and START shows 600 on both sides with the turn lights in their own colours, then
# the clock counts down from 4:59; closing the battle window (a WM_DELETE_WINDOW message, as
# from its close box) ends the program with status 0.
# Usage: play.sh PROGRAM CLOSE_WINDOW_HELPER
set -euo pipefail
. "$(dirname "$0")/lib.sh" "$@"

# The splash window, alone and centred.
start_program
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
eval "$(xdotool getwindowgeometry --shell "$splash")"
dx=$((X - (screen_w - WIDTH) / 2)); dy=$((Y - (screen_h - HEIGHT) / 2))
[ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "the splash window is at $X,$Y, not centred"
not_shown "$BattleSize" || fail "the battle window is open at start"
screenshot splash

# An arrow key produces no character: the splash stays. A letter opens the battle window.
xdotool windowfocus --sync "$splash"
xdotool key Left
sleep 0.5
shown "$SplashSize" && not_shown "$BattleSize" || fail "an arrow key left the splash window"
xdotool key a
battle_opened
look loaded
[ "$clock $points1 $points2" = "5:00 ___ ___" ] || fail "the battle window opened with other readouts"

# A fighter for each side, chosen with the mouse; START sets both readouts and keeps the lights.
choose_fighters 0 1
started_at=$(now_ns)
click_start
look_until started eval '[ "$points1 $points2" = "600 600" ]' || fail "START did not set the hit points"
[ "$light1 $light2" = "#FF0000 #0000FF" ] || fail "lights after START: $light1 $light2"
look_until "first tick" eval '[ "$clock" != 5:00 ]' || fail "the clock does not run"
# The first tick shows 4:59; a slow look may see later ones, but never more than one a second.
[ "$(seconds "$clock")" -ge $((300 - $(seconds_since "$started_at"))) ] \
    || fail "the clock jumped to $clock"

# The close box of the battle window ends the program.
"$close_window" "$battle" || fail "could not send the close message"
expect_exit_zero
echo "PASS"
