#!/usr/bin/env bash
# The game played with SDL's virtual pads (brawl_pad_player), read back from the screen after
# every move with the end-to-end scenarios' helpers. No key is pressed: the windows get the
# keyboard focus from xdotool windowfocus, as a window manager gives it, and the pads do the rest.
# MODE bout: a pad for each player plays from the splash (any button) through choosing the
#   fighters (d-pad and stick move between the controls and change a chooser's fighter), Start
#   (START!!!), a fight with the face buttons south, east, west and north as moves 1 to 4,
#   and both message boxes (south is OK). A joystick SDL has no mapping for is plugged in
#   first: it gives one line on the standard error and changes nothing.
# MODE hotplug: pads are unplugged and plugged in at every kind of moment: as START is pressed,
#   in a fight on the unplugged player's turn (the player carries on with keys, the clock runs
#   on, and the pad plugged in again plays for its old player), with the profile viewer open
#   (the pad plugged in again closes it with east) and while the knock-out box is open (the pad
#   plugged in again dismisses it). Each move passes the turn exactly once.
# Usage: pads.sh PAD_PLAYER CLOSE_WINDOW_HELPER MODE
set -euo pipefail
e2e=$(cd "$(dirname "$0")/../e2e" && pwd)
. "$e2e/lib.sh" "$@"
. "$e2e/knockout.sh"
mode=${3:?usage: pads.sh PAD_PLAYER CLOSE_WINDOW_HELPER MODE}

# The pad player reads its commands from a pipe that stays open for the whole scenario.
mkfifo "$work/pads"
failure_logs+=("$work/focus")
launch_program() {
    "$app" "${app_args[@]}" <"$work/pads" >"$work/focus" 2>"$work/err" &
    pid=$!
    exec 3>"$work/pads"
}
# Sends one command line to the pad player (see PadPlayer.cpp).
pad() { echo "$*" >&3; }
# Whether the program itself sees its window $1 as the one with the keyboard.
focused() { [ "$(tail -n 1 "$work/focus")" = "focus $1" ]; }
# Gives window $1 the keyboard and waits until the program sees it so: pads do not come
# through the X server, so a button pressed sooner could reach the window before.
give_focus() {
    xdotool windowfocus --sync "$1" 2>/dev/null || return 1
    wait_until focused "$1"
}
# Gives the battle window the keyboard after a box, unless the next box has taken it already
# (after the knock-out, "Game Over." may come before the battle window has it back).
battle_or_box_focused() { focused "$battle" || { message_box >/dev/null && focused "$(message_box)"; }; }
keyboard_to_battle() {
    xdotool windowfocus --sync "$battle" 2>/dev/null || true
    wait_until battle_or_box_focused || fail "the battle window did not get the keyboard"
}

# The face buttons in the order of the moves they make.
faces=(south east west north)
# Every kind of move, so every face button makes its move.
next_move() { every_kind_of_move "$@"; }
press_move() {
    pad press "$1" "${faces[$(($2 - 1))]}"
    echo "pad $1 ${faces[$(($2 - 1))]}"
}
# A message box is dismissed with south on pad $box_pad, once the box has the keyboard.
box_pad=1
key_to_box() {
    if give_focus "$1" && visible "$1"; then
        pad press "$box_pad" south
    fi
}

# With the program started, plugs in both pads, waits for the splash and leaves it with a button
# of player 2's pad.
open_battle_by_pad() {
    pad attach 1
    pad attach 2
    give_focus "$splash" || fail "the splash did not get the keyboard"
    pad press 2 west
    battle_opened
    keyboard_to_battle
}
# From START, which has the keyboard when the battle window opens, chooses a fighter for each
# player: d-pad right (Tab) to player 2's chooser, down there; the stick right to player 1's
# chooser, the stick down there. Each choice shows that fighter's move list.
choose_by_pad() {
    screenshot battle
    local before1 before2
    before1=$(moves1); before2=$(moves2)
    pad press 1 right
    pad press 1 down
    screen_until_changed moves2 "$before2" chosen2 || fail "the pad's down changed no fighter"
    pad stick 2 x 32767
    pad stick 2 y 30000
    screen_until_changed moves1 "$before1" chosen1 || fail "the stick changed no fighter"
    # Back to START with the d-pad's left, twice.
    pad press 2 left
    pad press 2 left
}
started() { [ "$points1" = 600 ] && [ "$points2" = 600 ]; }

case $mode in
bout)
    start_program us
    pad unknown
    wait_until grep -q 'Odd stick' "$work/err" || fail "no line about the unknown joystick"
    [ "$(grep -c 'brawl_pad_player:' "$work/err")" = 1 ] || fail "more than one line about the unknown joystick"
    grep 'Odd stick' "$work/err"
    open_battle_by_pad
    choose_by_pad
    pad press 1 start
    look_until started started || fail "Start did not START the fight"
    fight_to_knockout
    ;;
hotplug)
    start_program us
    open_battle_by_pad
    choose_by_pad
    # The viewer: d-pad left from START reaches "Character Profiles!!!", south opens it; pad 1
    # unplugged and plugged in again while it is open closes it with east.
    pad press 1 left
    pad press 1 south
    wait_until shown "$ViewerSize" || fail "south on the profiles button opened no viewer"
    give_focus "$(window_of_size "$ViewerSize")" || fail "the viewer did not get the keyboard"
    pad detach 1
    pad attach 1
    pad press 1 east
    wait_until not_shown "$ViewerSize" || fail "east on the pad plugged in again left the viewer open"
    keyboard_to_battle
    # Start pressed and the pad unplugged and plugged in again straight after.
    pad press 2 start
    pad detach 2
    pad attach 2
    look_until started started || fail "Start did not START the fight"
    # Player 1's second move: his pad is unplugged on his turn and he moves with his key; the
    # clock runs on while the pad is out, and the pad plugged in again is player 1's.
    press_move() {
        if [ "$1" = 1 ] && [ "$3" = 1 ]; then
            # A second try (see fight_to_knockout) finds the pad out already.
            [ -e "$work/pad1-out" ] || { pad detach 1; touch "$work/pad1-out"; }
            xdotool key "$2"
            echo "key $2, pad 1 unplugged"
        else
            pad press "$1" "${faces[$(($2 - 1))]}"
            echo "pad $1 ${faces[$(($2 - 1))]}"
        fi
    }
    after_move() {
        if [ "$1" = 1 ] && [ -z "${unplugged_clock:-}" ] && [[ $(tail -1 <<<"$how") == key* ]]; then
            unplugged_clock=$(seconds "$clock")
            look_until "clock while pad 1 is out" eval '[ "$(seconds "$clock")" -lt "$unplugged_clock" ]' \
                || fail "the clock stopped while pad 1 was unplugged"
            pad attach 1
        fi
    }
    # The knock-out box: the loser's pad unplugged and plugged in again while it is open, and
    # the box dismissed with that pad's south.
    at_knockout_box() {
        local loser=$((3 - $3))
        pad detach "$loser"
        pad attach "$loser"
        box_pad=$loser
    }
    fight_to_knockout
    [ -n "${unplugged_clock:-}" ] || fail "pad 1 was never unplugged in the fight"
    ;;
*) fail "unknown mode $mode" ;;
esac

"$close_window" "$battle" || fail "could not send the close message"
expect_exit_zero
echo "PASS"
