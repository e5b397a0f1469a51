# A fight from START to the knock-out and the next tick's "Game Over.", by keyboard alone:
# each player hits hard whenever the cool-down allows and hits plainly in between, player 1
# on the number row and player 2 on the keypad with Num Lock on. After each move the turn
# has passed; the knock-out message is dismissed with Return, the loser's readout then reads
# 000, "Game Over." is dismissed with Return and the clock reads 0:00.
# Sourced after lib.sh by scenarios that bring their own input: they define
#   press KEY    presses one key, named as xdotool and wtype name it (3, KP_3)
# and may replace lib.sh's replaceable helpers and these, each keeping what it says it does:
#   move_key, next_move, press_move, after_move, at_knockout_box, at_game_over_box,
# and set knockout_dismissal and game_over_dismissal.

# The key, as press names it, with which player $1 makes move $2: the number row for player
# 1, the keypad for player 2 (other layouts, --no-keypad).
move_key() { [ "$1" = 1 ] && echo "$2" || echo "KP_$2"; }
# The move player $1 makes as his move number $2 (0 = first): a heavy hit (3) every third move,
# as soon as the cool-down of the last one is over, plain hits (1) in between.
next_move() { local moves=(3 1 1); echo "${moves[$(($2 % 3))]}"; }
# A next_move for scenarios that make every kind of move: moves 2 and 4 once each, then a heavy
# hit every third move, as soon as the cool-down of the last one is over.
every_kind_of_move() {
    local first1=(3 2 4) first2=(3 4 2)
    if [ "$2" -lt 3 ]; then
        [ "$1" = 1 ] && echo "${first1[$2]}" || echo "${first2[$2]}"
    else
        local moves=(3 1 1)
        echo "${moves[$((($2 - 3) % 3))]}"
    fi
}
# Presses the key for move $2 of player $1, his move number $3; prints how, for the log.
press_move() {
    local key
    key=$(move_key "$1" "$2")
    press "$key"
    echo "$key"
}
# Checks the readouts after player $1's move $2 has passed the turn; $3 and $4 are both hit-point
# readouts before it, $knocked_out is set after the knock-out.
after_move() { :; }
# Runs while the knock-out box is open, before it is dismissed; $1 and $2 are both hit-point
# readouts from before the move, $3 the player who moved.
at_knockout_box() { :; }
# Runs while "Game Over." is open, before it is dismissed; $1 is the clock at the knock-out.
at_game_over_box() { :; }
# How the knock-out box and "Game Over." are dismissed: a key, or click on its OK button (see
# dismiss_message).
knockout_dismissal=Return
game_over_dismissal=Return

# Whether the last readouts show the turn passed on by player $1: its light dark, the other lit.
turn_passed_by() {
    local mine=light$1 theirs=light$((3 - $1)) lit=("" "#FF0000" "#0000FF")
    [ "${!mine}" = "#000000" ] && [ "${!theirs}" = "${lit[$((3 - $1))]}" ]
}

# Plays the fight in the battle window at bx, by, which has the keyboard and has just been
# STARTed; prints the loser's number last.
fight_to_knockout() {
    look_until started eval '[ "$points1" = 600 ] && [ "$points2" = 600 ]' \
        || fail "START did not show 600 hit points on both sides"
    local turn=1 count=(0 0 0) move how loser= before1=$points1 before2=$points2
    knocked_out=
    for _ in $(seq 60); do
        move=$(next_move "$turn" "${count[turn]}")
        # A key that a virtual keyboard lost is pressed once more; should the first press
        # still arrive, the second comes when the other player is on turn and does nothing.
        local passed= attempt
        for attempt in 1 2; do
            how=$(press_move "$turn" "$move" "${count[turn]}")
            for _ in $(seq 25); do
                message_box >/dev/null && break 2
                screenshot move
                read_readouts
                turn_passed_by "$turn" && { passed=1; break 2; }
                sleep 0.2
            done
        done
        count[turn]=$((count[turn] + 1))
        if [ -n "$passed" ]; then
            report "player $turn move $move ($how)"
            after_move "$turn" "$move" "$before1" "$before2"
            before1=$points1 before2=$points2
            turn=$((3 - turn))
            continue
        fi
        message_box >/dev/null || fail "player $turn's move $move did not pass the turn"
        loser=$((3 - turn))
        at_knockout_box "$before1" "$before2" "$turn"
        dismiss_message "$knockout_dismissal" knock-out
        look_until "player $turn move $move ($how), knock-out" turn_passed_by "$turn" \
            || fail "the knock-out did not pass the turn"
        knocked_out=1
        after_move "$turn" "$move" "$before1" "$before2"
        local points=points$loser
        [ "${!points}" = 000 ] || fail "the knocked-out fighter's readout shows ${!points}"
        break
    done
    [ -n "$loser" ] || fail "no knock-out after 60 moves"
    local ko_clock=$clock
    wait_until message_box >/dev/null || fail "no Game Over message after the knock-out"
    at_game_over_box "$ko_clock"
    dismiss_message "$game_over_dismissal" "Game Over"
    look_until "fight over" eval '[ "$clock" = 0:00 ]' \
        || fail "the clock shows $clock after the fight"
    echo "player $loser knocked out"
}
