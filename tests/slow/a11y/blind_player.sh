#!/usr/bin/env bash
# A blind player with Orca, by keyboard alone, checked by what Orca says (run inside
# orca/session.sh). The game is started with --no-keypad: Orca's default keyboard layout keeps
# the keypad for itself, so player 2 moves with 7, 8, 9 and 0. Orca must say: the splash's name
# and that a key goes on; the choosers' purposes and each fighter the arrow keys choose; after
# START the fight history once, then every move's sentence and then the hit points it changed;
# a move key that makes no move answered with what to do or whose turn it is; the knock-out
# move, the loser's hit points and the knock-out box's text once each and in that order, then
# the "Game Over." box; after the boxes the fight history once, with its true number of lines
# and no old line of it; in Orca's flat review the labels whole, the fighters chosen, and the
# remaining time, the hit points, whose turn it is and the last move in words; the profile
# viewer's name, its description once, and when a fighter is chosen there the fighter's name
# once and the profile. Escape closes the viewer, and the battle window's close ends the
# program. Then a game against the computer (--computer): after each of the player's moves
# Orca says that move and then the computer's answer, each once and in that order, until the
# knock-out. Then a fight with two gamepads and no key (PAD_PLAYER, the game with SDL's virtual
# pads, see tests/slow/pads): Orca hears the choosers, the fighters, each move and its hit
# points, a move out of turn, the knock-out box and "Game Over." as it hears them for keys.
# Nothing is said twice in a row, nor one phrase twice in an utterance. The program writes
# nothing to its standard error in any game.
# Usage: blind_player.sh PROGRAM PAD_PLAYER
set -euo pipefail
app=${1:?usage: blind_player.sh PROGRAM PAD_PLAYER}
pad_player=${2:?usage: blind_player.sh PROGRAM PAD_PLAYER}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/orca/said.sh"
python=/usr/bin/python3

pid=
finish() { [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; }
trap finish EXIT
fail() {
    printf 'FAIL: %s\n--- what Orca said last:\n' "$*" >&2
    said_since "$(($(speech_mark) > 40 ? $(speech_mark) - 40 : 0))" >&2
    exit 1
}
history() { "$python" "$here/history.py"; }

mark=$(speech_mark)
"$app" --no-keypad 2>"$BRAWL_ORCA_OUT/program.log" &
pid=$!
expect "brawlQuasar"
expect "Press any key to go on"

keys a
expect "START"

# The choosers say their purpose; Down chooses the next fighter, and Orca says it.
keys Tab
expect "Fighter 2"
keys Down
expect "Ash"
keys Down
expect "Brock"
keys Tab
expect "Fighter 1"
keys Down
expect "Ash"
# Back to START and press it: the hit points are announced.
# A move key that makes no move is answered in words: before a fight what to do first, in a
# fight whose turn it is.
keys shift+Tab shift+Tab
expect "START"
keys 7
expect "Choose fighters, then START"
keys space
start=$mark
expect "Player 1 hit points: 600"
expect "Player 2 hit points: 600"

# The list the keyboard rests on in a fight, said once.
said_once_in_order "$start" "Fight history"

# Hard whenever the cool-down allows, plainly in between; player 2 on 7, 8, 9 and 0.
player2_keys=(7 8 9 0)
moves=(3 1 1)
# Player $1 makes move $2 by keyboard.
move_by_key() { keys "$([ "$1" = 1 ] && echo "$2" || echo "${player2_keys[$(($2 - 1))]}")"; }
# Plays the fight to the knock-out box and dismisses it with the command $2, each move made by
# the command $1 (move_by_key or move_by_pad); player 1 presses his first move key once more out
# of turn and hears whose turn it is. The loser's number is left in knocked_out, the knock-out
# move's sentence in sentence.
fight_to_knockout() {
    local turn=1 count=(0 0 0) move lines other
    knocked_out=
    for _ in $(seq 60); do
        move=${moves[$((count[turn] % 3))]}
        count[turn]=$((count[turn] + 1))
        lines=$(history | wc -l)
        if [ "$turn" = 2 ] && [ "${count[2]}" = 1 ]; then
            "$1" 1 1
            expect "Player 2's turn"
        fi
        "$1" "$turn" "$move"
        poll 100 eval '[ "$(history | wc -l)" -gt "$lines" ]' || fail "player $turn's move made no line"
        sentence=$(history | tail -n 1)
        expect "$sentence"
        other=$((3 - turn))
        # A hit: the other's hit points, or first the knock-out box.
        hit_or_knockout() {
            said_after "$mark" "Player $other hit points" || said_after "$mark" "GAME OVER!"
        }
        poll 100 hit_or_knockout \
            || fail "after \"$sentence\" Orca said neither hit points nor a knock-out"
        if said_after "$mark" "GAME OVER!"; then
            expect "alert"
            expect "GAME OVER! $([ "$turn" = 1 ] && echo Ash || echo Brock) WINS!!!"
            said_once_in_order "$mark" "$sentence" "Player $other hit points: 0" \
                "GAME OVER! $([ "$turn" = 1 ] && echo Ash || echo Brock) WINS!!!"
            # Dismissed, the next tick ends the fight.
            $2
            expect "Game Over"
            knocked_out=$other
            return
        fi
        printf 'Orca said: %s\n' "$(said_since "$mark" | grep -F "Player $other hit points" | tail -n 1)"
        turn=$other
    done
}
fight_to_knockout move_by_key "keys Return"
[ -n "$knocked_out" ] || fail "no knock-out after 60 moves"
keys Return
back=$mark
expect "Fight history"
expect "List with $(history | wc -l) items"
# The keyboard is back on the list as the player left it, with no old line chosen: from the
# list, Tab reaches "Character Profiles", and no line of the history was said on the way.
keys Tab
expect "Character Profiles"
! said_since "$back" | grep -qF " used " || fail "a line of the history was said after the box"
said_once_in_order "$back" "Fight history"

# Orca's flat review (keypad minus, then Insert+keypad 7 to the top and keypad 9 line by line)
# reads the labels whole, the fighters chosen, the readouts in words and the last move's
# sentence. The keyboard stays on a button, where a key Orca 43 answers too late for Qt (Qt
# then hands it on) changes nothing.
keys KP_Subtract
review=$mark
expect "Entering flat review"
# Review starts on the word the keyboard is on; once Orca has said it, it takes the next key.
expect "Character"
# Insert+keypad 7 goes to the top line. Orca 43 on a busy machine at times drops this chord
# (then it says nothing at all); pressed again it goes to the same line, so it is pressed
# until the top line is said, at most three times.
for try in 1 2 3; do
    keys Insert+KP_Home
    wait_said 100 "Select Fighter #1 Select Fighter #2" "$mark" && break
    [ "$try" -lt 3 ] || fail "Orca did not go to the top line on Insert+keypad 7"
    echo "Orca said nothing on Insert+keypad 7: pressed again"
done
# Keypad 9 line by line, each press after Orca said the line before, down to the line of the
# hit points (below the last move's).
reviewed() {
    said_after "$review" "$sentence" && said_after "$review" "Player $knocked_out hit points: 0"
}
for _ in $(seq 16); do
    reviewed && break
    keys KP_Page_Up
    poll 100 eval '[ "$(speech_mark)" -gt "$mark" ]' || fail "Orca said nothing on keypad 9"
done
mark=$review
expect "Select Fighter #1 Select Fighter #2"
expect "Ash Character Profiles Brock"
expect "Remaining time: 0:00"
expect "Player $knocked_out hit points: 0"
expect "'s turn"
expect "$sentence"

# The profile viewer.
keys space
expect "Character Profiles"
expect "Fighter"
# Its description once, whether the reader says it or the window announces it.
said_once_in_order "$mark" "Escape closes this window"
keys Down
expect "Age: 11 years"
# The fighter's name once: the chooser says it, the profile read after it does not again.
[ "$(said_since "$mark" | grep -c '^Ash\b')" = 1 ] || fail "the name chosen was not said once"
keys Escape
expect "Character Profiles"

# The battle window's close box (Alt+F4 through openbox) ends the program with status 0; $1
# says which game it was, for the failure.
close_the_game() {
    keys alt+F4
    poll 100 eval '! kill -0 "$pid" 2>/dev/null' || fail "the program still runs after Alt+F4"
    local status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "$1 the program ended with status $status"
}
close_the_game "between two players"

# One player against the computer, Ash against Brock. Orca 43 says a move and the hit points
# it changed as two utterances, Orca 48 as one: a sentence is found within an utterance.
mark=$(speech_mark)
"$app" --computer 2>"$BRAWL_ORCA_OUT/program-computer.log" &
pid=$!
expect "Press any key to go on"
keys a
expect "START"
keys Tab Down Down
expect "Brock"
keys Tab Down
expect "Ash"
keys shift+Tab shift+Tab space
expect "Player 2 hit points: 600"

round=0 knocked_out=
for _ in $(seq 40); do
    move=${moves[$((round % 3))]}
    round=$((round + 1))
    lines=$(history | wc -l)
    keys "$move"
    poll 100 eval '[ "$(history | wc -l)" -gt "$lines" ]' || fail "the player's move made no line"
    mine=$(history | sed -n "$((lines + 1))p")
    expect "$mine"
    # The computer answers about a second later, unless the player's move knocked it out.
    answered() { [ "$(history | wc -l)" -gt $((lines + 1)) ] || said_after "$mark" "GAME OVER!"; }
    poll 100 answered || fail "the computer did not answer \"$mine\""
    if [ "$(history | wc -l)" -eq $((lines + 1)) ]; then
        knocked_out=2
        break
    fi
    theirs=$(history | sed -n "$((lines + 2))p")
    expect "$theirs"
    # A hit: the player's hit points, or the knock-out box.
    if [[ $theirs == *"HP Damage!"* ]]; then
        poll 100 eval 'said_after "$mark" "Player 1 hit points" || said_after "$mark" "GAME OVER!"' \
            || fail "after \"$theirs\" Orca said neither hit points nor a knock-out"
    fi
    said_once_in_order "$mark" "$mine" "$theirs"
    printf 'Orca said, in this order: %s / %s\n' "$mine" "$theirs"
    if said_after "$mark" "GAME OVER!"; then
        knocked_out=1
        break
    fi
done
[ -n "$knocked_out" ] || fail "no knock-out against the computer after 40 rounds"
expect "GAME OVER! $([ "$knocked_out" = 2 ] && echo Ash || echo Brock) WINS!!!"
keys Return
expect "Game Over"
keys Return
expect "Fight history"
close_the_game "against the computer"

# One fight with two pads and no key: the first pad plugged in is player 1's.
mark=$(speech_mark)
mkfifo "$BRAWL_ORCA_OUT/pads"
"$pad_player" <"$BRAWL_ORCA_OUT/pads" >/dev/null 2>"$BRAWL_ORCA_OUT/program-pads.log" &
pid=$!
exec 3>"$BRAWL_ORCA_OUT/pads"
rm "$BRAWL_ORCA_OUT/pads"
# Sends the pad player the command $@ (see tests/slow/pads/PadPlayer.cpp), after a new mark.
pad() {
    mark=$(speech_mark)
    echo "$*" >&3
}
faces=(south east west north)
move_by_pad() { pad press "$1" "${faces[$(($2 - 1))]}"; }
expect "Press any key to go on"
pad attach 1
pad attach 2
pad press 2 west
expect "START"
# The d-pad walks the controls and the choosers' fighters as Tab and the arrow keys do.
pad press 1 right
expect "Fighter 2"
pad press 1 down
expect "Ash"
pad press 2 down
expect "Brock"
pad press 2 right
expect "Fighter 1"
pad press 1 down
expect "Ash"
pad press 1 start
start=$mark
expect "Player 1 hit points: 600"
expect "Player 2 hit points: 600"
said_once_in_order "$start" "Fight history"
fight_to_knockout move_by_pad "pad press 2 south"
pad press 1 south
expect "Fight history"
expect "List with $(history | wc -l) items"
exec 3>&-
close_the_game "with pads"

# Nothing said twice over, in the whole session. But for the window's title: Orca 43 on a busy
# machine at times says it twice as the battle window opens (seen once, with the whole suite
# running beside it), a matter of when Orca handles the window's events.
twice=$(said_twice | grep -vxF "twice in a row: brawlQuasar" || true)
[ -z "$twice" ] || fail "Orca said something twice: $twice"

# Nothing on the program's standard error in any game.
for log in program.log program-computer.log program-pads.log; do
    [ ! -s "$BRAWL_ORCA_OUT/$log" ] || {
        head -n 20 "$BRAWL_ORCA_OUT/$log" >&2
        fail "the program wrote to its standard error ($log)"
    }
done
echo "PASS"
