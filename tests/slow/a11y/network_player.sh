#!/usr/bin/env bash
# A blind player hosts a network game with Orca (run inside orca/session.sh, as root): the host's
# game runs on Orca's display in one network namespace, the guest's on a second Xvfb display in
# another, the two joined by a veth pair of the test's own (tests/slow/network/netns.sh); the
# guest is driven with xdotool, the host by keyboard alone. Orca must say, in this
# order: the join code as its characters when hosting starts; "Player 2 joined" when the guest
# joins with it; in the fight, every move's sentence and then the hit points it changed, each
# once, the guest's moves as the host's own; "Player 2 lost the connection" when the link goes
# down and "Player 2 is back" when the guest has joined again by itself, each once. The speech
# around the join is printed. Without namespaces (not root) the test is skipped (77).
# Usage: network_player.sh PROGRAM
set -euo pipefail
app=${1:?usage: network_player.sh PROGRAM}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../network/netns.sh"
netns_start
. "$here/../e2e/lib.sh" "$app"
. "$here/orca/said.sh"
trap 'status=$?; cleanup; netns_cleanup; exit $status' EXIT

fail() {
    printf 'FAIL: %s\n--- what Orca said last:\n' "$*" >&2
    said_since "$(($(speech_mark) > 40 ? $(speech_mark) - 40 : 0))" >&2
    local log
    for log in host.log guest.log; do
        printf -- '--- %s:\n' "$log" >&2
        cat "$BRAWL_ORCA_OUT/$log" >&2 || true
    done
    exit 1
}
history() { /usr/bin/python3 "$here/history.py"; }

netns_add host guest
netns_link host guest 1
host_address=10.47.1.1
link_dev=$(netns_if host 1)

# The guest's display, started here.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/guest.display" \
    2>"$work/guest.xvfb" &
NETNS_PIDS+=($!)
wait_until test -s "$work/guest.display" || fail "no X display for the guest"
guest_display=:$(cat "$work/guest.display")
# Runs the command $@ at the guest's display.
at_guest() { DISPLAY=$guest_display "$@"; }
NetworkSize=$(size_of FrmNetwork)

mark=$(speech_mark)
ip netns exec "$(netns_name host)" "$app" --host 2>"$BRAWL_ORCA_OUT/host.log" &
NETNS_PIDS+=($!)
expect "Press any key to go on"
keys a
join_start=$mark
expect "Waiting for a player"
# The code as the blind host hears it, spelled (a reader would say a code such as HAS-KG6 as a
# word); the game writes it to no log.
expect "the join code is"
spelled=$(said_since "$join_start" |
    sed -nE 's/.*the join code is (([0-9A-Z-] ){6}[0-9A-Z-]).*/\1/p' | head -1)
code=${spelled// /}
[[ $code =~ ^[0-9A-Z]{3}-[0-9A-Z]{3}$ ]] || fail "Orca said no join code: '$spelled'"

# The guest joins with the code.
# A computer of its own: its own D-Bus session, so that neither its windows nor its keys reach
# the host's Orca.
ip netns exec "$(netns_name guest)" env -u AT_SPI_BUS_ADDRESS DISPLAY="$guest_display" \
    dbus-run-session -- "$app" --join="$host_address" 2>"$BRAWL_ORCA_OUT/guest.log" &
NETNS_PIDS+=($!)
at_guest wait_until shown "$SplashSize" || fail "the guest's splash window did not appear"
at_guest xdotool windowfocus --sync "$(at_guest window_of_size "$SplashSize")"
at_guest xdotool key a
at_guest wait_until shown "$NetworkSize" || fail "the guest's network window did not open"
window=$(at_guest window_of_size "$NetworkSize")
eval "$(at_guest xdotool getwindowgeometry --shell "$window")"
read -r x y < <(centre_of FrmNetwork TxtCode)
mark=$(speech_mark)
at_guest xdotool mousemove $((X + x)) $((Y + y)) click 1
at_guest xdotool type --delay 20 "$code"
at_guest xdotool key Return
expect "Player 2 joined"
at_guest battle_opened
echo "--- what Orca said from hosting to the battle window:"
said_since "$join_start"
echo "---"
said_once_in_order "$join_start" "the join code is $spelled" "Player 2 joined"

# Each player chooses in their own chooser by keyboard (Tab passes over the other player's); the
# host hears the guest's choice. The host STARTs.
keys Tab
expect "Fighter 1"
keys Down
expect "Ash"
mark=$(speech_mark)
at_guest xdotool windowfocus --sync "$battle" key --delay 100 Tab Down Down
expect "Player 2 chose Brock"
keys shift+Tab
expect "START"
keys space
start=$mark
expect "Player 1 hit points: 600"
expect "Player 2 hit points: 600"

said_once_in_order "$start" "Fight history"

# Player $1 makes a plain hit at their own computer's keyboard (every move key there is the
# local player's); Orca at the host says the move's line of the history and then, for a hit,
# the other's hit points, each once.
move() {
    local lines sentence other=$((3 - $1))
    lines=$(history | wc -l)
    if [ "$1" = 1 ]; then
        keys 1
    else
        mark=$(speech_mark)
        at_guest xdotool windowfocus --sync "$battle" key 1
    fi
    poll 100 eval '[ "$(history | wc -l)" -gt "$lines" ]' || fail "player $1's move made no line"
    sentence=$(history | tail -n 1)
    expect "$sentence"
    if [[ $sentence == *"HP Damage!"* ]]; then
        expect "Player $other hit points"
        said_once_in_order "$mark" "$sentence" "Player $other hit points"
    else
        said_once_in_order "$mark" "$sentence"
    fi
}
for _ in 1 2; do
    move 1
    move 2
done

# The link goes down: the host hears that player 2 lost the connection; back up, the guest
# joins again by itself and the host hears that player 2 is back; each once. The fight goes on.
mark=$(speech_mark)
drop=$mark
ip -n "$(netns_name host)" link set "$link_dev" down
expect "Player 2 lost the connection"
ip -n "$(netns_name host)" link set "$link_dev" up
poll 300 said_after "$mark" "Player 2 is back" || fail "Orca did not say \"Player 2 is back\""
echo "Orca said: Player 2 is back"
move 1
move 2
said_once_in_order "$drop" "Player 2 lost the connection" "Player 2 is back"
echo "--- what Orca said from the drop on:"
said_since "$drop"

# Nothing said twice over, in the whole session; nothing but the news on the host's standard
# error.
twice=$(said_twice)
[ -z "$twice" ] || fail "Orca said something twice: $twice"
! grep -v '^network: ' "$BRAWL_ORCA_OUT/host.log" >&2 || fail "the host wrote more than its news"
echo PASS
