# Close requests while message boxes are open: at every box the program opens, the battle
# window and the profile viewer beside it are asked to close. Both stay and the program runs
# on: the box is dismissed as ever and the move or tick that opened it goes on to its end. The
# boxes: the two knock-outs that player 1's first hit opens before any START, the "Game Over."
# that ends the next fight at its first tick (those knock-outs left one second on the clock),
# a fight's knock-out and its "Game Over.", and the knock-out a hit shows again after that
# fight. Once
# no box is open, asking the battle window to close closes it; the program then runs on with
# the viewer alone, and asking the viewer to close ends it with status 0.
# Sourced after lib.sh and knockout.sh by scenarios that define
#   press KEY          presses one key, named as xdotool and wtype name it (1, KP_1, Tab, space)
#   ask_to_close ID    asks window ID to close as the window system's close does
#   keyboard_to ID     gives window ID the keyboard
# and may define move_aside ID, which moves window ID off the battle window where nothing else
# keeps the two apart (the readouts are read from the screen), and may replace lib.sh's window, screenshot and message box helpers. The battle window must be
# open with the keyboard and START focused, its id in battle and its place in bx, by.

viewer=
move_aside() { :; }
# lib.sh's hook at every box: both windows are asked to close while it is open.
at_box() {
    ask_to_close "$battle"
    [ -z "$viewer" ] || ask_to_close "$viewer"
    printf '%-38s the battle window%s asked to close\n' "message box ($2):" \
        "${viewer:+ and the viewer}"
}
# The windows and the program are still there after the boxes of $1.
stayed() {
    kill -0 "$pid" 2>/dev/null || fail "the program ended after close requests at $1"
    shown "$BattleSize" || fail "the battle window closed at $1"
    [ -z "$viewer" ] || shown "$ViewerSize" || fail "the viewer closed at $1"
    echo "after $1: both windows stayed"
}

close_at_every_box() {
    # "Character Profiles!!!" is the fourth Tab stop after START.
    press Tab; press Tab; press Tab; press Tab; press space
    wait_until shown "$ViewerSize" || fail "Character Profiles!!! did not open the viewer"
    viewer=$(window_of_size "$ViewerSize")
    move_aside "$viewer"
    keyboard_to "$battle"

    # Before the first START both fighters have 0 hit points: a plain hit shows two knock-outs.
    press 1
    dismiss_message Return "first knock-out before START"
    dismiss_message Return "second knock-out before START"
    look_until "after the knock-outs before START" eval '[ "$light1" = "#000000" ]' \
        || fail "the move that opened the boxes did not pass the turn"
    stayed "the knock-outs before START"

    # START (the Tab stop after "Character Profiles!!!"): the knock-outs left one second on the
    # clock, so the first tick ends the fight.
    keyboard_to "$battle"
    press Tab; press space
    dismiss_message Return "Game Over at the first tick"
    look_until "after the first tick" eval '[ "$clock" = 0:00 ]' \
        || fail "the clock shows $clock after the fight that the knock-outs cut short"
    stayed "Game Over at the first tick"

    # START again (the time-out left the keyboard in the history list, two Tab stops before
    # it) and a fight to a knock-out and its "Game Over.".
    keyboard_to "$battle"
    press Tab; press Tab; press space
    fight_to_knockout
    stayed "the fight's knock-out and Game Over"

    # The loser is on turn, at 0 hit points: any hit shows the knock-out again, and a second
    # one when it knocks out the winner too. The turn passes once the move is over.
    keyboard_to "$battle"
    look "after the fight"
    local mover=$([ "$light1" = "#FF0000" ] && echo 1 || echo 2) boxes=0
    press "$([ "$mover" = 1 ] && echo 1 || echo KP_1)"
    local light=light$mover
    while :; do
        look_until "hit after the fight" eval 'message_box >/dev/null || [ "${!light}" = "#000000" ]' \
            || fail "the hit after the fight did not pass the turn"
        message_box >/dev/null || break
        boxes=$((boxes + 1))
        dismiss_message Return "knock-out $boxes after the fight"
    done
    [ "$boxes" -ge 1 ] || fail "the hit after the fight showed no knock-out"
    stayed "the knock-outs after the fight"

    # No box open: the close requests close.
    ask_to_close "$battle"
    wait_until not_shown "$BattleSize" || fail "the battle window did not close without a box"
    kill -0 "$pid" 2>/dev/null || fail "the program ended with the viewer still open"
    ask_to_close "$viewer"
    expect_exit_zero
}
