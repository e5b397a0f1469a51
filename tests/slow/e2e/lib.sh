# Shared by the end-to-end scenarios: starting the program, finding its windows, real X input
# with xdotool, screenshots and reading the battle window's readouts back from them.
# Sourced by a scenario, which runs under xvfb-run -a -s "-noreset -screen 0 1280x1024x24":
# no window manager runs there, so a window gets the keyboard from xdotool windowfocus.
# Set BRAWL_E2E_SCREENSHOTS to a folder to keep every screenshot.
# Usage in a scenario:  . lib.sh PROGRAM [CLOSE_WINDOW_HELPER]
# (the helper that imitates a window's close box, for scenarios that close windows)
#
# A desktop session (tests/slow/wayland/session.sh, tests/slow/wm/session.sh) or a scenario may replace
# these functions, and only these, keeping what each says it does:
#   launch_program      starts the program in the background with app_args, its pid in pid
#   start_program       starts it and waits for the splash, its id in splash
#   window_of_size      prints the id of the program's visible window of a size
#   message_box         prints the id of the open message box not yet dismissed
#   visible             whether a window is still on the screen
#   screenshot          takes a screenshot into $work/screen.ppm
#   key_to_box          gives a message box the keyboard and presses a key there
#   keyboard_to_battle  gives the keyboard back to the battle window after a box
#   at_box              acts while a message box is open, before it is dismissed
# Everything a scenario starts beside the program is ended by a command it hands at_exit, and
# the log it writes is added to failure_logs, shown after the program's output on a failure.

app=${1:?usage: SCENARIO PROGRAM [CLOSE_WINDOW_HELPER]}
close_window=${2:-}
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's own interpreter (package python3): starts in a tenth of the time of a wrapper on PATH.
python=/usr/bin/python3
work=$(mktemp -d)
pid=
exit_commands=()
failure_logs=()
# Runs the command $1 (a shell command line) when the scenario ends, after the program has
# been ended and before $work goes; the last handed over runs first.
at_exit() { exit_commands=("$1" "${exit_commands[@]}"); }
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
    local command
    for command in "${exit_commands[@]}"; do eval "$command" || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    [ -s "$work/err" ] && { printf -- '--- program output:\n' >&2; cat "$work/err" >&2; }
    local log
    for log in "${failure_logs[@]}"; do
        [ -s "$log" ] && { printf -- '--- %s:\n' "$(basename "$log")" >&2; cat "$log" >&2; }
    done
    exit 1
}

. "$e2e_dir/../poll.sh"
wait_until() { poll 100 "$@"; }   # for at most 10 s
wait_briefly() { poll 20 "$@"; }  # for at most 2 s

# Where the windows' controls lie: the layout the build writes from the windows' own control
# tables (tests/layout), one line "WINDOW CONTROL LEFT TOP WIDTH HEIGHT" for each, in pixels at
# scale 1 within the window. No scenario writes a control's place by hand.
layout_file=${BRAWL_LAYOUT:?BRAWL_LAYOUT names the window layout the build writes}
[ -r "$layout_file" ] || { echo "FAIL: no window layout at $layout_file" >&2; exit 1; }
# Prints "LEFT TOP WIDTH HEIGHT" of control $2 of window $1 (frmSplash, FrmBattle, FrmProfile);
# the window's own name as $2 gives its size at 0 0.
rectangle_of() {
    awk -v window="$1" -v control="$2" \
        '$1 == window && $2 == control { print $3, $4, $5, $6; found = 1 } END { exit !found }' \
        "$layout_file" || { echo "FAIL: $layout_file has no control $2 in $1" >&2; return 1; }
}
# Prints the centre "X Y" of control $2 of window $1, within the window.
centre_of() {
    local r
    r=($(rectangle_of "$1" "$2"))
    echo $((r[0] + r[2] / 2)) $((r[1] + r[3] / 2))
}
# Prints the size "WIDTHxHEIGHT" of window $1.
size_of() {
    local r
    r=($(rectangle_of "$1" "$1"))
    echo "${r[2]}x${r[3]}"
}

# The window sizes at scale 1: the splash with its dialog border, the battle window's client
# area (no window manager adds a frame), the borderless profile viewer.
SplashSize=$(size_of frmSplash)
BattleSize=$(size_of FrmBattle)
ViewerSize=$(size_of FrmProfile)

# Prints the id of the program's visible window of size $1 (WxH); fails if there is none.
window_of_size() {
    local w
    for w in $(xdotool search --onlyvisible --class brawlquasar 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$w")"
        [ "${WIDTH}x${HEIGHT}" = "$1" ] && { echo "$w"; return 0; }
    done
    return 1
}
shown() { window_of_size "$1" >/dev/null; }
not_shown() { ! shown "$1"; }

# Prints the id of a visible window of the program other than $1 that is taller than 100
# pixels: an open chooser list.
popup_other_than() {
    local w
    for w in $(xdotool search --onlyvisible --class brawlquasar 2>/dev/null); do
        [ "$w" = "$1" ] && continue
        eval "$(xdotool getwindowgeometry --shell "$w")"
        [ "$HEIGHT" -gt 100 ] && { echo "$w"; return 0; }
    done
    return 1
}

# Message boxes are told apart by their X window ids: Qt gives every box a window of its own,
# so a box that has been dismissed but not yet unmapped is never taken for the one that opens
# next (after a knock-out, the next tick opens "Game Over." within a second).
dismissed=" "  # ids of the boxes dismissed so far, each between spaces

# Prints the id of the open message box: a visible window titled with the application's name
# that is neither the battle window nor a box dismissed before.
message_box() {
    local w
    for w in $(xdotool search --onlyvisible --name '^brawlQuasar$' 2>/dev/null); do
        [ "$w" = "$battle" ] && continue
        [[ $dismissed == *" $w "* ]] && continue
        echo "$w"
        return 0
    done
    return 1
}
no_message_box() { ! message_box >/dev/null; }
# Whether the window $1 is still visible.
visible() { xdotool search --onlyvisible --name '^brawlQuasar$' 2>/dev/null | grep -qx "$1"; }
gone() { ! visible "$1"; }

shot=0
# Grabs the whole screen into $work/screen.ppm; $1 names the copy kept for
# BRAWL_E2E_SCREENSHOTS.
screenshot() {
    import -window root -depth 8 "$work/screen.ppm"
    if [ -n "${BRAWL_E2E_SCREENSHOTS:-}" ]; then
        shot=$((shot + 1))
        convert "$work/screen.ppm" "$BRAWL_E2E_SCREENSHOTS/$(printf '%02d' "$shot")-$1.png"
    fi
}

# Reads the battle window's readouts from the last screenshot into clock (m:ss), points1 and
# points2 (three digits; "_" an unlit digit, "?" an unreadable one), light1 and light2
# (#RRGGBB).
read_readouts() {
    local line
    line=$("$python" "$e2e_dir/readout.py" "$work/screen.ppm" "$bx" "$by") \
        || fail "could not read the screenshot"
    eval "$line"
}
# The number a three-digit hit-point readout $1 shows; fails on an unlit or unreadable digit.
number() {
    [[ $1 =~ ^[0-9]{3}$ ]] || fail "hit-point readout \"$1\" is not a number"
    echo $((10#$1))
}
# The time now in nanoseconds, for seconds_since.
now_ns() { date +%s%N; }
# The whole seconds since the time $1 (from now_ns), rounded up: a clock that ticks once a
# second cannot have ticked more often than that since then, however slow the machine.
seconds_since() { echo $((($(date +%s%N) - $1 + 999999999) / 1000000000)); }
# The seconds a clock readout $1 (m:ss) shows; fails on an unlit or unreadable digit.
seconds() {
    [[ $1 =~ ^([0-9]):([0-9]{2})$ ]] || fail "clock readout \"$1\" is not a time"
    echo $((BASH_REMATCH[1] * 60 + 10#${BASH_REMATCH[2]}))
}
# Prints the last readouts after the label $1, for the log.
report() {
    printf '%-38s clock %s  hit points %s %s  lights %s %s\n' \
        "$1:" "$clock" "$points1" "$points2" "$light1" "$light2"
}
# Takes a screenshot, reads it and reports the readouts under the label $1.
look() {
    screenshot "$1"
    read_readouts
    report "$1"
}
# Looks until the command $2... succeeds on the readouts, for 25 looks; $1 is the label.
look_until() {
    local label=$1
    shift
    for _ in $(seq 25); do
        screenshot "$label"
        read_readouts
        "$@" && { report "$label"; return 0; }
        sleep 0.2
    done
    report "$label"
    return 1
}

# A fingerprint of the battle window's region x $1, y $2, width $3, height $4.
region() {
    convert "$work/screen.ppm" -crop "$3x$4+$((bx + $1))+$((by + $2))" +repage -depth 8 rgb:- \
        | md5sum | cut -d' ' -f1
}
moves1() { region $(rectangle_of FrmBattle LblChar1Attack); }  # player 1's move list
moves2() { region $(rectangle_of FrmBattle LblChar2attack); }  # player 2's

# Takes screenshots until the region function $1 differs from $2; $3 labels the screenshot.
screen_until_changed() {
    for _ in $(seq 50); do
        screenshot "$3"
        [ "$($1)" != "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# Clicks the middle of the battle window's control $1.
click_control() {
    local x y
    read -r x y < <(centre_of FrmBattle "$1")
    xdotool mousemove --sync $((bx + x)) $((by + y)) click 1
}
click_start() { click_control CmdStart; }
click_stop() { click_control CmdStop; }
click_profiles() { click_control CmdProfile; }

# Opens the chooser $1 (CmbChar01, CmbChar02) with a click and clicks item $2 (0 = first) of
# its list.
choose_with_mouse() {
    click_control "$1"
    local popup
    wait_until popup_other_than "$battle" >/dev/null || fail "the chooser list did not open"
    popup=$(popup_other_than "$battle")
    # The list ignores a click that comes within a double-click interval of its opening.
    sleep 0.6
    eval "$(xdotool getwindowgeometry --shell "$popup")"
    # Twenty items of equal height fill the list.
    xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + (2 * $2 + 1) * HEIGHT / 40)) click 1
    wait_until eval '! popup_other_than "$battle" >/dev/null' || fail "the chooser list stayed open"
}
# Chooses fighter $1 (item of the sorted list, 0 = first) for player 1 and $2 for player 2,
# and checks that each choice shows that fighter's move list.
choose_fighters() {
    screenshot battle
    local before1 before2
    before1=$(moves1); before2=$(moves2)
    choose_with_mouse CmbChar01 "$1"
    screen_until_changed moves1 "$before1" chosen1 || fail "choosing fighter 1 changed nothing"
    choose_with_mouse CmbChar02 "$2"
    screen_until_changed moves2 "$before2" chosen2 || fail "choosing fighter 2 changed nothing"
}

# The program's command-line arguments; a scenario may set them before starting it.
app_args=()
# Starts the program with app_args, its process id in pid, and returns at once; replaceable.
launch_program() {
    "$app" "${app_args[@]}" 2>"$work/err" &
    pid=$!
}
# Sets the keyboard layout $1 (default us), starts the program and waits for its splash
# window, whose id it keeps in splash.
start_program() {
    setxkbmap "${1:-us}"
    launch_program
    wait_until shown "$SplashSize" || fail "the splash window did not appear"
    splash=$(window_of_size "$SplashSize")
}
# Whether the battle window has been drawn since it was mapped: its clock readout reads.
battle_drawn() {
    screenshot battle-opening
    read_readouts
    [[ $clock =~ ^[0-9]:[0-9]{2}$ ]]
}
# Waits for the battle window after the splash has been left, and until it has been drawn;
# keeps its id in battle and its position in bx, by, and gives it the keyboard.
battle_opened() {
    wait_until shown "$BattleSize" || fail "the battle window did not open"
    wait_until not_shown "$SplashSize" || fail "the splash window stayed"
    battle=$(window_of_size "$BattleSize")
    eval "$(xdotool getwindowgeometry --shell "$battle")"
    bx=$X; by=$Y
    wait_until battle_drawn || fail "the battle window was not drawn"
    xdotool windowfocus --sync "$battle"
}
# Starts the program under the layout $1 (default us) and leaves the splash with a letter.
open_battle() {
    start_program "${1:-us}"
    xdotool windowfocus --sync "$splash"
    xdotool key a
    battle_opened
}

# Gives the message box $1 the keyboard and presses the key $2 there, unless the box has gone
# meanwhile. Scenarios under a window manager or on Wayland replace it with their own way.
key_to_box() {
    if xdotool windowfocus --sync "$1" 2>/dev/null && visible "$1"; then
        xdotool key "$2"
    fi
}
# Gives the keyboard back to the battle window once a message box has gone; replaceable like
# key_to_box.
keyboard_to_battle() { xdotool windowfocus --sync "$battle"; }
# Runs once a message box $1 (named $2 in the log) has been found, before it is dismissed; a
# scenario replaces it to act while a box is open.
at_box() { :; }

# Waits for a message box and dismisses it with the key $1 (a key name for xdotool) or, when
# $1 is "click", with a click on its OK button; $2 names it in the log. Follows that box by its
# window id until it has gone, so the box the program opens next is left alone for the next
# call, however soon it comes.
dismiss_message() {
    wait_until message_box >/dev/null || fail "no message box ($2) appeared"
    local box attempt geometry
    box=$(message_box)
    at_box "$box" "$2"
    # A box that has just been mapped may not take input yet (slow under the sanitizers): try
    # again while that box stays open. Nothing is sent to it once it has gone, and a box that
    # goes away while it is being reached is no failure.
    for attempt in 1 2 3 4 5; do
        visible "$box" || break
        if [ "$1" = click ]; then
            geometry=$(xdotool getwindowgeometry --shell "$box" 2>/dev/null) || break
            eval "$geometry"
            # The box's one button, centred at its foot.
            xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT - 24))
            visible "$box" || break
            xdotool click 1
        else
            key_to_box "$box" "$1"
        fi
        poll 30 gone "$box" && break
    done
    gone "$box" || fail "the message box ($2) stayed open after $1, $attempt times"
    dismissed+="$box "
    printf '%-38s dismissed with %s\n' "message box ($2):" "$1"
    keyboard_to_battle
}

# Waits for the program to end by itself and checks its status is 0.
expect_exit_zero() {
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program still runs after its last window closed"
    local status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
