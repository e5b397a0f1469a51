#!/usr/bin/env bash
# A fight without a numeric keypad, on a French (AZERTY) layout: the program is started with
# --no-keypad, and player 2 makes every move with the main keyboard's 7, 8, 9 and 0 (on this
# layout unshifted they type è _ ç à), player 1 with 1 to 4 (& é " '), to a knock-out and
# "Game Over.". Closing the window ends the program with status 0.
# Usage: no_keypad.sh PROGRAM CLOSE_WINDOW_HELPER
set -euo pipefail
here=$(dirname "$0")
. "$here/lib.sh" "$@"
. "$here/knockout.sh"

press() { xdotool key "$1"; }
row1=(ampersand eacute quotedbl apostrophe)
row2=(egrave underscore ccedilla agrave)
move_key() {
    if [ "$1" = 1 ]; then echo "${row1[$(($2 - 1))]}"; else echo "${row2[$(($2 - 1))]}"; fi
}

app_args=(--no-keypad)
open_battle fr
choose_fighters 0 1
click_start
xdotool windowfocus --sync "$battle"
fight_to_knockout
setxkbmap us
"$close_window" "$battle" || fail "could not send the close message"
expect_exit_zero
echo "PASS"
