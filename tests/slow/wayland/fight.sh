#!/usr/bin/env bash
# The game in a headless sway session, played as in a Wayland desktop: with XWayland on, the
# game must run as an X client of it; with XWayland off, natively on Wayland. Everything is
# done with a virtual keyboard (wtype, which sends a keymap of its own): the splash is left
# with a letter, the profile viewer opened and closed, both fighters chosen and a fight
# played to the knock-out, read back from screenshots. Asking the battle window to close
# ends the program with status 0. With "no-keypad" the program is started with --no-keypad
# and player 2 moves with the main keyboard's 7, 8, 9 and 0 instead of the keypad.
# Usage: fight.sh PROGRAM on|off [no-keypad]
set -euo pipefail
here=$(dirname "$0")
. "$here/../e2e/lib.sh" "$1"
. "$here/session.sh" "${2:?usage: fight.sh PROGRAM on|off}"
. "$here/../e2e/knockout.sh"

press() { type_keys -k "$1"; }
if [ "${3:-}" = no-keypad ]; then
    app_args=(--no-keypad)
    row2=(7 8 9 0)
    move_key() { [ "$1" = 1 ] && echo "$2" || echo "${row2[$(($2 - 1))]}"; }
fi
# The shell sway reports for window $1: xwayland for an X client, xdg_shell for Wayland.
shell_of() { windows | awk -v id="$1" '$1 == id { print $6 }'; }

start_program
expected=$([ "$xwayland" = on ] && echo xwayland || echo xdg_shell)
[ "$(shell_of "$splash")" = "$expected" ] \
    || fail "the game runs as $(shell_of "$splash") with XWayland $xwayland, not $expected"
echo "the game runs as $expected with XWayland $xwayland"

focus "$splash"
type_keys a
wait_until shown "$BattleSize" || fail "the battle window did not open: $(windows)"
wait_until not_shown "$SplashSize" || fail "the splash window stayed"
battle=$(window_of_size "$BattleSize")
window_of_size "$BattleSize" >/dev/null
bx=$wx by=$wy
focus "$battle"

# The session has no pointer, so the battle window is played from the keyboard alone. It
# opens with START focused; Tab goes on to player 2's chooser, player 1's, the history and
# "Character Profiles!!!"; Down in a chooser picks its next fighter and Space presses a button.
type_keys -k Tab -k Tab -k Tab -k Tab -k space
wait_until shown "$ViewerSize" || fail "Character Profiles!!! did not open the viewer: $(windows)"
viewer=$(window_of_size "$ViewerSize")
close_window "$viewer"
wait_until not_shown "$ViewerSize" || fail "the viewer did not close"
focus "$battle"

screenshot battle
before1=$(moves1) before2=$(moves2)
type_keys -k Tab -k Tab -k Down
screen_until_changed moves2 "$before2" chosen2 || fail "choosing fighter 2 changed nothing"
type_keys -k Tab -k Down -k Down
screen_until_changed moves1 "$before1" chosen1 || fail "choosing fighter 1 changed nothing"
type_keys -M shift -k Tab -k Tab -m shift -k space
fight_to_knockout

close_window "$battle"
expect_exit_zero
echo "PASS"
