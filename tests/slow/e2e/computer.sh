#!/usr/bin/env bash
# One player against the computer at level LEVEL, by keyboard alone: the program is started
# with --computer=LEVEL and only fighter 1 is chosen; START makes the computer pick fighter 2,
# whose move list then shows. Player 1 hits hard whenever the cool-down allows and plainly in
# between, on the number row, and the computer answers each move by itself. A round is read
# back from the screen once the computer has answered (player 2's hit points fell, player 1 is
# on turn again), since on a busy machine a screenshot may come after the answer. The bout
# goes on to a knock-out, whoever wins: the loser's readout then reads 000, and the next
# tick's "Game Over." leaves the clock at 0:00. Closing the window ends the program with
# status 0.
# Usage: computer.sh PROGRAM CLOSE_WINDOW_HELPER LEVEL
set -euo pipefail
here=$(dirname "$0")
. "$here/lib.sh" "$@"
level=${3:?usage: computer.sh PROGRAM CLOSE_WINDOW_HELPER LEVEL}

# Whether the readouts show a round over: player 2's hit points below $1 and player 1 on turn.
answered() {
    [[ $points2 =~ ^[0-9]{3}$ ]] && [ $((10#$points2)) -lt "$1" ] \
        && [ "$light1" = "#FF0000" ] && [ "$light2" = "#000000" ]
}

app_args=(--computer="$level")
open_battle
screenshot battle
before2=$(moves2)
choose_with_mouse CmbChar01 0
click_start
screen_until_changed moves2 "$before2" picked || fail "START showed no fighter for the computer"
look_until started eval '[ "$points1" = 600 ] && [ "$points2" = 600 ]' \
    || fail "START did not show 600 hit points on both sides"
xdotool windowfocus --sync "$battle"
echo "against the $level computer:"

moves=(3 1 1)
for round in $(seq 0 59); do
    move=${moves[$((round % 3))]}
    points=$((10#$points2))
    # A key that a virtual keyboard lost is pressed once more: had the first arrived, the
    # computer would have answered within a second.
    for attempt in 1 2; do
        xdotool key "$move"
        for _ in $(seq 25); do
            message_box >/dev/null && break 3
            screenshot round
            read_readouts
            answered "$points" && break 2
            sleep 0.2
        done
        [ "$attempt" = 2 ] && fail "no answer to player 1's move $move"
    done
    report "round $((round + 1)): move $move and the answer"
done
message_box >/dev/null || fail "no knock-out after 60 rounds"
dismiss_message Return knock-out
look_until "knock-out" eval '[ "$points1" = 000 ] || [ "$points2" = 000 ]' \
    || fail "after the knock-out neither readout reads 000"
echo "player $([ "$points1" = 000 ] && echo 1 || echo 2) knocked out"
dismiss_message Return "Game Over"
look_until "fight over" eval '[ "$clock" = 0:00 ]' || fail "the clock shows $clock after the fight"

"$close_window" "$battle" || fail "could not send the close message"
expect_exit_zero
echo "PASS"
