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
# MODE buttons: one player with a pad and nothing else reaches what is not a move in a fight:
#   after a move, a shoulder button opens "Character Profiles!!!", where the d-pad's down
#   chooses a fighter and east closes the viewer; Back presses STOP!!!, and the fight ends at
#   the next tick with "Game Over.", dismissed with south. The move buttons, mashed in the
#   fight before and after, do neither.
# MODE device: player 1's pad is read through its device file as a real pad is (an event device
#   that EVENT_DEVICE serves) and nothing else reads SDL: it leaves the splash, chooses both
#   fighters, presses Start, makes player 1's moves and dismisses both boxes; player 2 moves
#   with the keypad.
# Usage: pads.sh PAD_PLAYER CLOSE_WINDOW_HELPER MODE [EVENT_DEVICE]
set -euo pipefail
e2e=$(cd "$(dirname "$0")/../e2e" && pwd)
. "$e2e/lib.sh" "$@"
. "$e2e/knockout.sh"
mode=${3:?usage: pads.sh PAD_PLAYER CLOSE_WINDOW_HELPER MODE [EVENT_DEVICE]}
event_device=${4:-}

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
# With MODE device, pad 1 is the event device's (see EventDevice.cpp): it is there from the
# program's start, announced as the system announces a pad plugged in, and its buttons and
# stick move on the device.
if [ "$mode" = device ]; then
    [ -x "$event_device" ] || fail "no event device program"
    mkdir "$work/input"
    mkfifo "$work/device"
    "$event_device" "$work/input" <"$work/device" 2>"$work/device-err" &
    device_pid=$!
    exec 4>"$work/device"
    failure_logs+=("$work/device-err")
    at_exit "kill -TERM $device_pid; wait $device_pid; fusermount3 -u -z $work/input 2>/dev/null"
    if ! wait_until [ -e "$work/input/event0" ]; then
        # A container may keep /dev/fuse from the user: the stand-in cannot be made here.
        if grep -q "failed to open /dev/fuse" "$work/device-err"; then
            echo "SKIP: the user may not open /dev/fuse on this machine, so no event device can be made"
            exit 77
        fi
        fail "the event device did not appear"
    fi
    export SDL_JOYSTICK_DEVICE=$work/input/event0
    # Whether the program has the device open twice: SDL's reading and the game's watch.
    device_open() { [ "$(find "/proc/$pid/fd" -lname "$work/input/event0" | wc -l)" -ge 2 ]; }
    pad() {
        case "$1 ${2:-}" in
        "attach 1")
            # The device gives its input only to readers it has: a button pressed before
            # would be lost.
            echo announce >&3
            wait_until device_open || fail "the game did not open the event device"
            ;;
        "press 1" | "stick 1")
            local command=$1
            shift 2
            echo "$command $*" >&4
            ;;
        *) echo "$*" >&3 ;;
        esac
    }
fi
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
# A message box is dismissed with a button ($2, south) of pad $box_pad, once the box has the
# keyboard.
box_pad=1
knockout_dismissal=south
game_over_dismissal=south
key_to_box() {
    if give_focus "$1" && visible "$1"; then
        pad press "$box_pad" "$2"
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
# The d-pad is pad $1's (default 1), the stick pad $2's (default 2).
choose_by_pad() {
    local dpad=${1:-1} stick=${2:-2}
    screenshot battle
    local before1 before2
    before1=$(moves1); before2=$(moves2)
    pad press "$dpad" right
    pad press "$dpad" down
    screen_until_changed moves2 "$before2" chosen2 || fail "the pad's down changed no fighter"
    pad stick "$stick" x 32767
    pad stick "$stick" y 30000
    screen_until_changed moves1 "$before1" chosen1 || fail "the stick changed no fighter"
    # Back to START with the d-pad's left, twice.
    pad press "$stick" left
    pad press "$stick" left
}
started() { [ "$points1" = 600 ] && [ "$points2" = 600 ]; }

case $mode in
device)
    start_program us
    pad attach 1
    give_focus "$splash" || fail "the splash did not get the keyboard"
    pad press 1 west
    battle_opened
    keyboard_to_battle
    choose_by_pad 1 1
    pad press 1 start
    look_until started started || fail "Start did not START the fight"
    press_move() {
        if [ "$1" = 1 ]; then
            pad press 1 "${faces[$(($2 - 1))]}"
            echo "pad 1 ${faces[$(($2 - 1))]}"
        else
            xdotool key "KP_$2"
            echo "KP_$2"
        fi
    }
    fight_to_knockout
    ;;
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
buttons)
    start_program us
    open_battle_by_pad
    choose_by_pad
    pad press 1 start
    look_until started started || fail "Start did not START the fight"
    # Every move button of both pads, mashed: each makes at most its player's move.
    for button in "${faces[@]}"; do
        pad press 1 "$button"
        pad press 2 "$button"
    done
    look_until "moves mashed" eval '[ "$light1" = "#FF0000" ] && [ "$points1" != 600 ]' \
        || fail "the mashed move buttons made no moves"
    no_message_box || fail "the mashed move buttons showed a message"
    not_shown "$ViewerSize" || fail "a move button opened the profile viewer"
    pad press 1 rightshoulder
    wait_until shown "$ViewerSize" || fail "the shoulder button opened no viewer"
    viewer=$(window_of_size "$ViewerSize")
    give_focus "$viewer" || fail "the viewer did not get the keyboard"
    profile() { import -window "$viewer" -depth 8 rgb:- | md5sum | cut -d' ' -f1; }
    before=$(profile)
    pad press 1 down
    wait_until eval '[ "$(profile)" != "$before" ]' || fail "the d-pad chose no fighter in the viewer"
    pad press 1 east
    wait_until not_shown "$ViewerSize" || fail "east left the viewer open"
    keyboard_to_battle
    look "viewer closed"
    [ "$(seconds "$clock")" -gt 0 ] || fail "the fight ended while the viewer was open"
    pad press 2 back
    dismiss_message south "Game Over"
    look_until "stopped" eval '[ "$clock" = 0:00 ]' || fail "Back did not STOP the fight"
    ;;
*) fail "unknown mode $mode" ;;
esac

"$close_window" "$battle" || fail "could not send the close message"
expect_exit_zero
echo "PASS"
