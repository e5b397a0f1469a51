#!/usr/bin/env bash
# A fight to a knock-out by keyboard alone, read back from the screen after every move.
# Player 1 moves on the number row, every other move with Shift held; player 2 on the keypad,
# first with Num Lock off (the four keypad keys then do nothing) and then with it on. Each
# player hits hard whenever the cool-down allows, and uses moves 2 and 4 once. After every
# move the mover's light is dark and the other lit, the mover's hit points are unchanged and
# the other's fell as far as that move can take them (moves 2 and 4: nothing; a plain hit 10
# to 74, a heavy hit 51 to 184, weakened or guarded or not). The knock-out message shows while
# the loser's readout still holds its old digits, and move keys typed meanwhile are lost;
# after Return the readout reads 000. The next tick's "Game Over." is clicked away and the
# clock reads 0:00. Closing the window ends the program with status 0.
# LAYOUT us or fr: the fight is the same on a French layout, whose number row gives & é " '
# without Shift.
# Usage: fight.sh PROGRAM CLOSE_WINDOW_HELPER LAYOUT
set -euo pipefail
. "$(dirname "$0")/lib.sh" "$@"
layout=${3:?usage: fight.sh PROGRAM CLOSE_WINDOW_HELPER LAYOUT}

# The keys 1 to 4 of each player, as xdotool names them.
case $layout in
    us) row=(1 2 3 4) ;;
    fr) row=(ampersand eacute quotedbl apostrophe) ;;
    *) fail "unknown layout $layout" ;;
esac
keypad=(KP_1 KP_2 KP_3 KP_4)
# Moves in turn order, player 1's and player 2's: moves 2 and 4 once each, then a heavy hit
# (3) every third move, as soon as the cool-down of the last one is over.
moves1=(3 2 4 $(printf '3 1 1 %.0s' {1..20}))
moves2=(3 4 2 $(printf '3 1 1 %.0s' {1..20}))
# Damage a move takes off the other fighter, lowest and highest: moves 2 and 4 none; a plain
# hit 25 to 74, at least 10 weakened and guarded; a heavy hit 135 to 184, at least 51.
damage_low=(0 10 0 51 0)
damage_high=(0 74 0 184 0)
lit=("" "#FF0000" "#0000FF")
dark="#000000"

# Whether the last readouts show the turn passed on by player $1: its light dark, the other lit.
passed_by() {
    local mine=light$1 theirs=light$((3 - $1))
    [ "${!mine}" = "$dark" ] && [ "${!theirs}" = "${lit[$((3 - $1))]}" ]
}
# Waits after a move of player $1 until the turn has passed, or a message box opens (returns 1).
moved() {
    for _ in $(seq 25); do
        message_box >/dev/null && return 1
        screenshot move
        read_readouts
        passed_by "$1" && return 0
        sleep 0.2
    done
    fail "player $1's move did not pass the turn: lights $light1 $light2"
}

open_battle "$layout"
choose_fighters "$([ "$layout" = us ] && echo 0 || echo 17)" \
                "$([ "$layout" = us ] && echo 1 || echo 19)"
click_start
look_until started eval '[ "$points1" = 600 ] && [ "$points2" = 600 ]' \
    || fail "START did not show 600 hit points on both sides"
[ "$light1" = "${lit[1]}" ] && [ "$light2" = "${lit[2]}" ] || fail "START changed the lights"
xdotool windowfocus --sync "$battle"

# Player 2's keypad keys with Num Lock off are End, Down, Page Down and Left: no move.
xdotool key "${row[2]}"
look_until "player 1 move 3 (${row[2]})" passed_by 1 \
    || fail "player 1's first move did not pass the turn"
before="$points1 $points2 $light1 $light2"
xdotool key KP_End KP_Down KP_Next KP_Left
sleep 0.5
look "keypad 1-4 with Num Lock off"
[ "$points1 $points2 $light1 $light2" = "$before" ] || fail "the keypad moved with Num Lock off"
xdotool key Num_Lock

# Checks the readouts after player $1's move $2 against those before it, $3 and $4.
check_move() {
    local player=$1 move=$2 old1=$3 old2=$4 new1 new2 mover_old mover_new hit_old hit_new
    new1=$(number "$points1"); new2=$(number "$points2")
    if [ "$player" = 1 ]; then
        mover_old=$old1 mover_new=$new1 hit_old=$old2 hit_new=$new2
    else
        mover_old=$old2 mover_new=$new2 hit_old=$old1 hit_new=$new1
    fi
    [ "$mover_new" -eq "$mover_old" ] \
        || fail "player $player's own hit points changed on his move: $mover_old to $mover_new"
    local taken=$((hit_old - hit_new))
    if [ "$hit_new" -eq 0 ]; then
        # A knock-out: the readout stops at 000 whatever the hit went below.
        [ "$hit_old" -le "${damage_high[$move]}" ] \
            || fail "move $move knocked out a fighter with $hit_old hit points"
    else
        [ "$taken" -ge "${damage_low[$move]}" ] && [ "$taken" -le "${damage_high[$move]}" ] \
            || fail "move $move took $taken hit points"
    fi
    local now
    now=$(seconds "$clock")
    [ "$now" -le "$last_clock" ] || fail "the clock went up from $last_clock to $now"
    last_clock=$now
}

last_clock=300
check_move 1 3 600 600
p1=$(number "$points1"); p2=$(number "$points2")
turn=2 n1=1 n2=0 loser=
for _ in $(seq 60); do
    if [ "$turn" = 1 ]; then
        move=${moves1[$n1]}
        key=${row[$((move - 1))]}
        if [ $((n1 % 2)) = 1 ]; then
            label="player 1 move $move (Shift+$key)"
            xdotool keydown Shift_L key "$key" keyup Shift_L
        else
            label="player 1 move $move ($key)"
            xdotool key "$key"
        fi
        n1=$((n1 + 1))
    else
        move=${moves2[$n2]}
        key=${keypad[$((move - 1))]}
        label="player 2 move $move ($key, Num Lock on)"
        xdotool key "$key"
        n2=$((n2 + 1))
    fi
    if moved "$turn"; then
        report "$label"
        check_move "$turn" "$move" "$p1" "$p2"
        p1=$(number "$points1"); p2=$(number "$points2")
        turn=$((3 - turn))
        continue
    fi
    # The knock-out message opens before the loser's readout and the lights change.
    look "$label, message open"
    [ "$(number "$points1") $(number "$points2")" = "$p1 $p2" ] \
        || fail "the hit points changed before the knock-out message was dismissed"
    loser=$((3 - turn))
    # Move keys of both players typed into the battle window while the message is open are
    # lost: the window is blocked until the message is dismissed.
    xdotool windowfocus --sync "$battle"
    xdotool key "${row[0]}" KP_1
    dismiss_message Return "knock-out"
    look_until "$label, knock-out" passed_by "$turn" || fail "the knock-out did not pass the turn"
    check_move "$turn" "$move" "$p1" "$p2"
    before="$points1 $points2 $light1 $light2"
    sleep 0.5
    look "keys typed during the message"
    [ "$points1 $points2 $light1 $light2" = "$before" ] \
        || fail "a key typed while the message was open made a move"
    points=points$loser
    [ "${!points}" = 000 ] || fail "the knocked-out fighter's readout shows ${!points}"
    break
done
[ -n "$loser" ] || fail "no knock-out after 60 moves"
echo "player $loser knocked out"

# The next tick ends the fight: "Game Over." while the clock still shows its time, then 0:00.
ko_clock=$clock
wait_until message_box >/dev/null || fail "no Game Over message after the knock-out"
look "Game Over message open"
[ "$clock" = "$ko_clock" ] || fail "the clock changed from $ko_clock to $clock before Game Over"
dismiss_message click "Game Over"
look_until "fight over" eval '[ "$clock" = 0:00 ]' || fail "the clock shows $clock after the fight"

"$close_window" "$battle" || fail "could not send the close message"
expect_exit_zero
echo "PASS"
