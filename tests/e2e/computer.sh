#!/usr/bin/env bash
# One player against the computer at level LEVEL, by keyboard alone: the program is started
# with --computer=LEVEL and only fighter 1 is chosen; START makes the computer pick fighter 2,
# whose move list then shows. Player 1 hits hard whenever the cool-down allows and plainly in
# between, on the number row; the computer answers every move by itself, passing the turn
# back, and player 2's keypad key is typed on its turn too, as a player might. After every move
# the readouts are read back from the screen: the turn passed and the mover's own hit points
# stayed. The bout goes on to a knock-out, whoever wins, and the next tick's "Game Over.".
# Closing the window ends the program with status 0.
# Usage: computer.sh PROGRAM CLOSE_WINDOW_HELPER LEVEL
set -euo pipefail
here=$(dirname "$0")
. "$here/lib.sh" "$@"
. "$here/knockout.sh"
level=${3:?usage: computer.sh PROGRAM CLOSE_WINDOW_HELPER LEVEL}

press() { xdotool key "$1"; }
# On the computer's turn the keypad key of the move is typed as well; the computer's own
# answer passes the turn.
press_move() {
    if [ "$1" = 1 ]; then
        press "$2"
        echo "$2"
    else
        press "KP_$2"
        echo "the computer, KP_$2 ignored"
    fi
}
# The mover's hit points are unchanged by its own move.
after_move() {
    local own=$(($1 == 1 ? 3 : 4)) now=points$1
    [ "${!now}" = "${!own}" ] || fail "player $1's own hit points changed on his move"
}

app_args=(--computer="$level")
open_battle
screenshot battle
before2=$(moves2)
choose_with_mouse CmbChar01 0
click_start
screen_until_changed moves2 "$before2" picked || fail "START showed no fighter for the computer"
xdotool windowfocus --sync "$battle"
echo "against the $level computer:"
fight_to_knockout
"$close_window" "$battle" || fail "could not send the close message"
expect_exit_zero
echo "PASS"
