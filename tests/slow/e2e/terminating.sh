# SIGTERM at random moments ends the program as the signal ends it (status 143), or with a
# clean quit (status 0), never with an abort or a crash. Each of ROUNDS runs starts the program
# and sends it SIGTERM at a moment drawn from a seeded generator: during start-up, at the
# splash, in the battle window, with a knock-out box open, or with the profile viewer open
# beside the battle window, each then 0 to 0.3 s later. The seed (BRAWL_SIGTERM_SEED, a fixed
# one by default) is printed.
# Sourced after lib.sh by scenarios that define
#   press KEY          presses one key, named as xdotool and wtype name it (a, 1, Tab, space)
#   keyboard_to ID     gives window ID the keyboard
# and may replace lib.sh's launch_program, window and message box helpers.

terminate_at_random_moments() {
    local rounds=$1 seed=${BRAWL_SIGTERM_SEED:-20261213}
    echo "seed $seed (BRAWL_SIGTERM_SEED)"
    RANDOM=$seed
    local moments=(start-up splash "battle window" "knock-out box" viewer) round moment delay status
    for round in $(seq "$rounds"); do
        moment=${moments[$((RANDOM % ${#moments[@]}))]}
        delay=$((RANDOM % 300))
        if [ "$moment" = start-up ]; then
            launch_program
        else
            start_program
        fi
        if [[ $moment == @(battle window|knock-out box|viewer) ]]; then
            keyboard_to "$splash"
            press a
            wait_until shown "$BattleSize" || fail "round $round: the battle window did not open"
            battle=$(window_of_size "$BattleSize")
            keyboard_to "$battle"
        fi
        case $moment in
            "knock-out box")
                # Before any START both fighters have 0 hit points: a hit shows a knock-out.
                press 1
                wait_until message_box >/dev/null || fail "round $round: no knock-out box"
                ;;
            viewer)
                press Tab; press Tab; press Tab; press Tab; press space
                wait_until shown "$ViewerSize" || fail "round $round: the viewer did not open"
                ;;
        esac
        # A random moment is the point of the test: the wait is the stimulus, not a condition.
        sleep "$(printf '0.%03d' "$delay")"
        kill -TERM "$pid"
        status=0
        wait "$pid" || status=$?
        pid=
        echo "round $round: SIGTERM ${delay} ms into the $moment: status $status"
        [ "$status" -eq 143 ] || [ "$status" -eq 0 ] \
            || fail "round $round: SIGTERM at the $moment ended the program with status $status"
    done
}

# The session going away while a knock-out box is open (the display server ends, as at a log
# out): the program ends by itself, with the toolkit's message that its connection broke (status
# 1, or 255 from Qt 6.8 on Wayland), and not by a signal. The scenario defines
#   end_session        ends the display server the program runs on
end_session_at_a_box() {
    start_program
    keyboard_to "$splash"
    press a
    wait_until shown "$BattleSize" || fail "the battle window did not open"
    battle=$(window_of_size "$BattleSize")
    keyboard_to "$battle"
    press 1
    wait_until message_box >/dev/null || fail "no knock-out box"
    end_session
    local status=0
    wait "$pid" || status=$?
    pid=
    echo "the session ended at a knock-out box: status $status"
    # wait reports a signal as 128 plus its number; statuses above the highest signal, such as
    # the 255 Qt 6.8 exits with when its Wayland connection breaks, are the program's own.
    local signal
    if [ "$status" -gt 128 ] && signal=$(kill -l "$status" 2>/dev/null); then
        fail "the program was ended by SIG$signal"
    fi
}
