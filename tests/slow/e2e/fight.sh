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
here=$(dirname "$0")
. "$here/lib.sh" "$@"
. "$here/knockout.sh"
layout=${3:?usage: fight.sh PROGRAM CLOSE_WINDOW_HELPER LAYOUT}

# The keys 1 to 4 of each player, as xdotool names them.
case $layout in
    us) row=(1 2 3 4) ;;
    fr) row=(ampersand eacute quotedbl apostrophe) ;;
    *) fail "unknown layout $layout" ;;
esac
press() { xdotool key "$1"; }
move_key() { [ "$1" = 1 ] && echo "${row[$(($2 - 1))]}" || echo "KP_$2"; }
# Every kind of move, so both players' whole rows of keys are used.
next_move() { every_kind_of_move "$@"; }
# Player 1 holds Shift on every other move.
press_move() {
    local key
    key=$(move_key "$1" "$2")
    if [ "$1" = 1 ] && [ $(($3 % 2)) = 1 ]; then
        xdotool keydown Shift_L key "$key" keyup Shift_L
        echo "Shift+$key"
    else
        xdotool key "$key"
        echo "$key$([ "$1" = 2 ] && echo ", Num Lock on")"
    fi
}
# Damage a move takes off the other fighter, lowest and highest: moves 2 and 4 none; a plain
# hit 25 to 74, at least 10 weakened and guarded; a heavy hit 135 to 184, at least 51.
damage_low=(0 10 0 51 0)
damage_high=(0 74 0 184 0)
last_clock=300
# The mover's hit points are unchanged and the other's fell as far as the move can take them;
# the clock never goes up. After player 1's first move, player 2's keypad keys with Num Lock
# off (End, Down, Page Down and Left) make no move; then Num Lock goes on. After the knock-out,
# move keys typed while its box was open made no move.
after_move() {
    local player=$1 move=$2 old1 old2 new1 new2 mover_old mover_new hit_old hit_new
    old1=$(number "$3"); old2=$(number "$4")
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
    if [ -z "${keypad_tried:-}" ]; then
        keypad_tried=1
        local before="$points1 $points2 $light1 $light2"
        xdotool key KP_End KP_Down KP_Next KP_Left
        sleep 0.5
        look "keypad 1-4 with Num Lock off"
        [ "$points1 $points2 $light1 $light2" = "$before" ] || fail "the keypad moved with Num Lock off"
        xdotool key Num_Lock
    fi
    if [ -n "$knocked_out" ]; then
        local before="$points1 $points2 $light1 $light2"
        sleep 0.5
        look "keys typed during the message"
        [ "$points1 $points2 $light1 $light2" = "$before" ] \
            || fail "a key typed while the message was open made a move"
    fi
}
# The knock-out message opens before the loser's readout and the lights change; move keys of
# both players typed into the battle window while it is open are lost.
at_knockout_box() {
    look "message open"
    [ "$points1 $points2" = "$1 $2" ] \
        || fail "the hit points changed before the knock-out message was dismissed"
    xdotool windowfocus --sync "$battle"
    xdotool key "${row[0]}" KP_1
}
# The next tick ends the fight: "Game Over." while the clock still shows its time.
at_game_over_box() {
    look "Game Over message open"
    [ "$clock" = "$1" ] || fail "the clock changed from $1 to $clock before Game Over"
}
game_over_dismissal=click

open_battle "$layout"
choose_fighters "$([ "$layout" = us ] && echo 0 || echo 17)" \
                "$([ "$layout" = us ] && echo 1 || echo 19)"
click_start
look_until started eval '[ "$points1" = 600 ] && [ "$points2" = 600 ]' \
    || fail "START did not show 600 hit points on both sides"
[ "$light1" = "#FF0000" ] && [ "$light2" = "#0000FF" ] || fail "START changed the lights"
xdotool windowfocus --sync "$battle"
fight_to_knockout

"$close_window" "$battle" || fail "could not send the close message"
expect_exit_zero
echo "PASS"
