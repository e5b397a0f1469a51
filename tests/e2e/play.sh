#!/usr/bin/env bash
# Plays the program on a display of its own with real X events and reads the screen back:
# the splash window comes up centred, an arrow key leaves it, a letter opens the battle
# window; a fighter is chosen on each side with the mouse, START, then main-row 3 for
# player 1 and keypad 1 (Num Lock on) for player 2 each make a move, which switches the turn
# lights and lowers the other fighter's hit-point readout; closing the battle window (a
# WM_DELETE_WINDOW message, as from its close box) ends the program with status 0.
# Then a second run: a click on the splash window's margin opens the battle window, which
# opens the profile viewer; closing the battle window leaves the program running with the
# viewer alone until a click on its red "X" ends it, again with status 0.
# Runs under xvfb-run -a -s "-noreset ...": no window manager, so windows get the keyboard
# from xdotool windowfocus. Set BRAWL_E2E_SCREENSHOTS to a folder to keep the screenshots.
# Usage: play.sh PROGRAM CLOSE_WINDOW_HELPER
set -euo pipefail

app=${1:?usage: play.sh PROGRAM CLOSE_WINDOW_HELPER}
close_window=${2:?usage: play.sh PROGRAM CLOSE_WINDOW_HELPER}
work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    [ -s "$work/err" ] && { printf -- '--- program output:\n' >&2; cat "$work/err" >&2; }
    exit 1
}

# Runs the command every 0.1 s until it succeeds, for at most 5 s.
wait_until() {
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The window sizes at scale 1: the splash with its dialog border, the battle window's client
# area (no window manager adds a frame).
SplashSize=498x335
BattleSize=620x449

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

shot=0
screenshot() {
    import -window root -depth 8 "$work/screen.png"
    if [ -n "${BRAWL_E2E_SCREENSHOTS:-}" ]; then
        shot=$((shot + 1))
        cp "$work/screen.png" "$BRAWL_E2E_SCREENSHOTS/$(printf '%02d' "$shot")-$1.png"
    fi
}
# The colour #RRGGBB of the battle window's pixel x $1, y $2 in the last screenshot.
pixel() {
    convert "$work/screen.png" -crop "1x1+$((bx + $1))+$((by + $2))" -depth 8 txt:- \
        | grep -o '#[0-9A-Fa-f]\{6\}' | head -1
}
# A fingerprint of the battle window's region x $1, y $2, width $3, height $4.
region() {
    convert "$work/screen.png" -crop "$3x$4+$((bx + $1))+$((by + $2))" +repage -depth 8 rgb:- \
        | md5sum | cut -d' ' -f1
}

# Places in the battle window, in pixels at scale 1 (the design's twips / 15).
light1() { pixel 20 284; }   # inside turn light 1, left of its "Ready!!"
light2() { pixel 460 284; }  # inside turn light 2
points1() { region 16 384 97 51; }   # player 1's three hit-point digits
points2() { region 512 384 97 51; }  # player 2's
moves1() { region 216 136 169 81; }  # player 1's move list
moves2() { region 232 216 169 81; }  # player 2's

# Clicks the battle window at x $1, y $2.
click_at() { xdotool mousemove --sync $((bx + $1)) $((by + $2)) click 1; }

# Opens the chooser at x $1, y $2 with a click and clicks item $3 (0 = first) of its list.
choose_with_mouse() {
    click_at "$1" "$2"
    local popup
    wait_until popup_other_than "$battle" >/dev/null || fail "the chooser list did not open"
    popup=$(popup_other_than "$battle")
    # The list ignores a click that comes within a double-click interval of its opening.
    sleep 0.6
    eval "$(xdotool getwindowgeometry --shell "$popup")"
    # Twenty items of equal height fill the list.
    xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + (2 * $3 + 1) * HEIGHT / 40)) click 1
    wait_until eval '! popup_other_than "$battle" >/dev/null' || fail "the chooser list stayed open"
}

# Takes screenshots until $1 (a function) prints $2.
screen_until() {
    for _ in $(seq 50); do
        screenshot "$3"
        [ "$($1)" = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}
# Takes screenshots until the region function $1 differs from $2.
screen_until_changed() {
    for _ in $(seq 50); do
        screenshot "$3"
        [ "$($1)" != "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

setxkbmap us
"$app" 2>"$work/err" &
pid=$!

# The splash window, alone and centred.
wait_until shown "$SplashSize" || fail "the splash window did not appear"
splash=$(window_of_size "$SplashSize")
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
eval "$(xdotool getwindowgeometry --shell "$splash")"
dx=$((X - (screen_w - WIDTH) / 2)); dy=$((Y - (screen_h - HEIGHT) / 2))
[ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "the splash window is at $X,$Y, not centred"
not_shown "$BattleSize" || fail "the battle window is open at start"
screenshot splash

# An arrow key produces no character: the splash stays. A letter opens the battle window.
xdotool windowfocus --sync "$splash"
xdotool key Left
sleep 0.5
shown "$SplashSize" && not_shown "$BattleSize" || fail "an arrow key left the splash window"
xdotool key a
wait_until shown "$BattleSize" || fail "a letter did not open the battle window"
wait_until not_shown "$SplashSize" || fail "the splash window stayed after a letter"
battle=$(window_of_size "$BattleSize")
eval "$(xdotool getwindowgeometry --shell "$battle")"
bx=$X; by=$Y
xdotool windowfocus --sync "$battle"

# A fighter for each side, chosen with the mouse: the move lists change.
screenshot battle
before1=$(moves1); before2=$(moves2)
choose_with_mouse 124 39 0
screen_until_changed moves1 "$before1" chosen1 || fail "choosing fighter 1 changed nothing"
choose_with_mouse 500 39 1
screen_until_changed moves2 "$before2" chosen2 || fail "choosing fighter 2 changed nothing"

# START sets both readouts; both lights keep their design colours.
blank1=$(points1)
click_at 80 84
screen_until_changed points1 "$blank1" started || fail "START did not set the hit points"
[ "$(light1)" = "#FF0000" ] && [ "$(light2)" = "#0000FF" ] \
    || fail "lights after START: $(light1) $(light2)"
start1=$(points1); start2=$(points2)

# Player 1's heavy hit (main-row 3): light 1 goes dark, player 2's points drop.
xdotool windowfocus --sync "$battle"
xdotool key 3
screen_until light1 "#000000" player1-moved || fail "light 1 stayed $(light1) after player 1's 3"
[ "$(light2)" = "#0000FF" ] || fail "light 2 is $(light2) on player 2's turn"
[ "$(points2)" != "$start2" ] || fail "player 2's hit points did not change"
[ "$(points1)" = "$start1" ] || fail "player 1's hit points changed on his own move"
after2=$(points2)

# Player 2's plain hit (keypad 1 with Num Lock on): light 1 lights again, light 2 goes dark.
xdotool key Num_Lock
xdotool key KP_1
screen_until light1 "#FF0000" player2-moved || fail "light 1 stayed $(light1) after keypad 1"
[ "$(light2)" = "#000000" ] || fail "light 2 is $(light2) after player 2 moved"
[ "$(points1)" != "$start1" ] || fail "player 1's hit points did not change"
[ "$(points2)" = "$after2" ] || fail "player 2's hit points changed on her own move"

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

# The close box of the battle window ends the program.
"$close_window" "$battle" || fail "could not send the close message"
expect_exit_zero

# Second run: the splash window's margin, then the profile viewer outliving the battle window.
ViewerSize=499x499
"$app" 2>"$work/err" &
pid=$!
wait_until shown "$SplashSize" || fail "the splash window did not appear again"
eval "$(xdotool getwindowgeometry --shell "$(window_of_size "$SplashSize")")"
xdotool mousemove --sync $((X + 5)) $((Y + 150)) click 1
wait_until shown "$BattleSize" || fail "a click on the splash margin did not open the battle window"
battle=$(window_of_size "$BattleSize")
eval "$(xdotool getwindowgeometry --shell "$battle")"
bx=$X; by=$Y
click_at 312 32
wait_until shown "$ViewerSize" || fail "Character Profiles!!! did not open the viewer"
"$close_window" "$battle" || fail "could not send the close message"
wait_until not_shown "$BattleSize" || fail "the battle window did not close"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program ended while the profile viewer was open"
shown "$ViewerSize" || fail "the profile viewer closed with the battle window"
screenshot viewer-alone
eval "$(xdotool getwindowgeometry --shell "$(window_of_size "$ViewerSize")")"
xdotool mousemove --sync $((X + 468)) $((Y + 24)) click 1  # the red "X"
expect_exit_zero
echo "PASS"
