# A fight from START to the knock-out and the next tick's "Game Over.", by keyboard alone:
# each player hits hard whenever the cool-down allows and hits plainly in between, player 1
# on the number row and player 2 on the keypad with Num Lock on. After each move the turn
# has passed; the knock-out message is dismissed with Return, the loser's readout then reads
# 000, "Game Over." is dismissed with Return and the clock reads 0:00.
# Sourced after lib.sh by scenarios that bring their own input: they define
#   press KEY    presses one key, named as xdotool and wtype name it (3, KP_3)
# and may replace lib.sh's window, screenshot and message box helpers, and move_key below.

# The key, as press names it, with which player $1 makes move $2: the number row for player
# 1, the keypad for player 2; a scenario may replace it (other layouts, --no-keypad).
move_key() { [ "$1" = 1 ] && echo "$2" || echo "KP_$2"; }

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
    local turn=1 moves=(3 1 1) count=(0 0 0) move key loser=
    for _ in $(seq 60); do
        move=${moves[$((count[turn] % 3))]}
        count[turn]=$((count[turn] + 1))
        key=$(move_key "$turn" "$move")
        # A key that a virtual keyboard lost is pressed once more; should the first press
        # still arrive, the second comes when the other player is on turn and does nothing.
        local passed= attempt
        for attempt in 1 2; do
            press "$key"
            for _ in $(seq 25); do
                message_box >/dev/null && break 2
                screenshot move
                read_readouts
                turn_passed_by "$turn" && { passed=1; break 2; }
                sleep 0.2
            done
        done
        if [ -n "$passed" ]; then
            report "player $turn move $move ($key)"
            turn=$((3 - turn))
            continue
        fi
        message_box >/dev/null || fail "player $turn's move $move did not pass the turn"
        loser=$((3 - turn))
        dismiss_message Return knock-out
        look_until "player $turn move $move ($key), knock-out" turn_passed_by "$turn" \
            || fail "the knock-out did not pass the turn"
        local points=points$loser
        [ "${!points}" = 000 ] || fail "the knocked-out fighter's readout shows ${!points}"
        break
    done
    [ -n "$loser" ] || fail "no knock-out after 60 moves"
    wait_until message_box >/dev/null || fail "no Game Over message after the knock-out"
    dismiss_message Return "Game Over"
    look_until "fight over" eval '[ "$clock" = 0:00 ]' \
        || fail "the clock shows $clock after the fight"
    echo "player $loser knocked out"
}
