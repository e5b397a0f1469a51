#!/usr/bin/env bash
# A fight between two computers: the game hosts in one network namespace and joins from another,
# the two joined by a veth pair of the test's own, each with its own X display. The guest types
# the join code the host shows; both battle windows open; each player chooses in their own
# chooser, the guest STARTs, and the two trade moves, player 1 at the host's keyboard and player
# 2 at the guest's, to the knock-out box and "Game Over.", which the host's OK closes on both
# screens. After every move both screens are read back and must show the same hit points,
# lights and last move, and the same clock give or take the second in flight.
# MODE fight: just that.  MODE drop: after a few moves the link goes down; both sides say so,
#   the host's clock stands still; the link comes back, the guest joins again by itself and the
#   fight goes on to its end.  MODE codes: three wrong codes first, each refused on both sides,
#   then the host shows a new code, with which the guest joins and the fight is played.
# Set BRAWL_E2E_SCREENSHOTS to a folder to keep the screenshots (both screens at the end too).
# Usage: fight.sh PROGRAM MODE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=${2:?usage: fight.sh PROGRAM MODE}
. "$here/netns.sh"
netns_start
. "$here/../e2e/lib.sh" "$1"
. "$here/../e2e/knockout.sh"
trap 'status=$?; cleanup; netns_cleanup; exit $status' EXIT

netns_add host guest
netns_link host guest 1
host_address=10.47.1.1
link_dev=$(netns_if host 1)
. "$here/sides.sh"
sides_displays host guest

# An open chooser list: a window taller than 100 pixels that is neither the battle window nor
# the network window beside it.
popup_other_than() {
    local w
    for w in $(xdotool search --onlyvisible --class brawlquasar 2>/dev/null); do
        [ "$w" = "$1" ] && continue
        eval "$(xdotool getwindowgeometry --shell "$w")"
        [ "${WIDTH}x${HEIGHT}" = "$NetworkSize" ] && continue
        [ "$HEIGHT" -gt 100 ] && { echo "$w"; return 0; }
    done
    return 1
}

launch_side host --host
expect_news host "Waiting for a player…"
code=$(host_code)
[[ $code =~ ^[0-9A-Z]{3}-[0-9A-Z]{3}$ ]] || fail "the host shows no join code: '$code'"
launch_side guest --join="$host_address"

if [ "$mode" = codes ]; then
    for attempt in 1 2 3; do
        # A code with one letter changed: wrong, but of the right form.
        wrong=${code:0:6}$([ "${code:6:1}" = 0 ] && echo 1 || echo 0)
        join_with "$wrong"
        wait_until said_times guest "Could not join the game: a wrong join code" "$attempt" \
            || fail "the guest was not told that wrong code $attempt was wrong"
        wait_until said_times host "A connection was turned away: a wrong join code" "$attempt" \
            || fail "the host did not turn wrong code $attempt away"
        echo "wrong code $attempt ($wrong) refused on both sides"
    done
    expect_news host "Too many wrong join codes were tried: the new join code is"
    new=$(sed -nE 's/.*the new join code is ([0-9A-Z-]+)$/\1/p' "${errs[host]}" | tail -1)
    [ -n "$new" ] && [ "$new" != "$code" ] || fail "the host showed no new code"
    code=$new
    echo "new code: $code"
fi

join_with "$code"
expect_news guest "You joined the game as player 2"
expect_news host "Player 2 joined"
for side in host guest; do
    use "$side"
    battle_opened
done

# Each player chooses in their own chooser; the other screen follows.
use host
screenshot before-choosing
before2=$(moves2)
choose_with_mouse CmbChar01 0
use guest
choose_with_mouse CmbChar02 5
use host
screen_until_changed moves2 "$before2" host-follows || fail "the host's chooser 2 did not follow"
use guest
click_start

# The fight: player 1's keys at the host's display, player 2's at the guest's, each on the main
# keyboard's number row (every move key is the local player's).
press() {
    use "${1%%:*}"
    xdotool windowfocus --sync "$battle"
    xdotool key "${1#*:}"
    use host
}
move_key() { [ "$1" = 1 ] && echo "host:$2" || echo "guest:$2"; }
# The guest's screen must show what the host's shows.
compare_screens() {
    local h_points1=$points1 h_points2=$points2 h_light1=$light1 h_light2=$light2 h_clock=$clock
    local h_caption
    h_caption=$(region $(rectangle_of FrmBattle LblMove))
    use guest
    local same=
    for _ in $(seq 25); do
        screenshot "guest-$1"
        read_readouts
        if [ "$points1 $points2 $light1 $light2" = "$h_points1 $h_points2 $h_light1 $h_light2" ] &&
            [ "$(region $(rectangle_of FrmBattle LblMove))" = "$h_caption" ] &&
            [ $(($(seconds "$h_clock") - $(seconds "$clock"))) -le 1 ] &&
            [ $(($(seconds "$clock") - $(seconds "$h_clock"))) -le 1 ]; then
            same=1
            break
        fi
        sleep 0.2
    done
    report "guest $1"
    use host
    [ -n "$same" ] || fail "the guest's screen differs from the host's ($1)"
    points1=$h_points1 points2=$h_points2 light1=$h_light1 light2=$h_light2 clock=$h_clock
}
moves_made=0
after_move() {
    compare_screens "after player $1's move $2"
    moves_made=$((moves_made + 1))
    if [ "$mode" = drop ] && [ "$moves_made" = 4 ]; then
        drop_and_rejoin
    fi
}
at_knockout_box() {
    use guest
    wait_until message_box >/dev/null || fail "the knock-out box did not open on the guest's screen"
    guest_box=$(message_box)
    echo "the knock-out box is open on both screens"
    use host
}
at_game_over_box() {
    use guest
    wait_until gone "$guest_box" || fail "the host's OK did not close the guest's knock-out box"
    dismissed+="$guest_box "
    wait_until message_box >/dev/null || fail "Game Over did not open on the guest's screen"
    guest_box=$(message_box)
    echo "the knock-out box closed on both screens; Game Over is open on both"
    use host
}

drop_and_rejoin() {
    echo "the link goes down"
    ip -n "$(netns_name host)" link set "$link_dev" down
    expect_news host "Player 2 lost the connection"
    expect_news guest "The connection to the host was lost"
    use host
    screenshot paused-1
    read_readouts
    local stood=$clock
    # The clock stands for the pause, however long it lasts: two seconds' ticks would show.
    sleep 2.5
    screenshot paused-2
    read_readouts
    [ "$clock" = "$stood" ] || fail "the host's clock ran on during the pause ($stood, then $clock)"
    echo "the host's clock stands at $clock"
    ip -n "$(netns_name host)" link set "$link_dev" up
    echo "the link is back"
    poll 300 said guest "Back in the game" || fail "the guest did not join again"
    expect_news host "Player 2 is back"
    use host
    xdotool windowfocus --sync "$battle"
}

use host
fight_to_knockout >"$work/fight.log" || { cat "$work/fight.log"; exit 1; }
cat "$work/fight.log"
loser=$(tail -1 "$work/fight.log")
use guest
wait_until gone "$guest_box" || fail "the host's OK did not close the guest's Game Over box"
screenshot guest-final
read_readouts
report "guest final"
[ "$clock" = 0:00 ] || fail "the guest's clock shows $clock after the fight"
if [ -n "${BRAWL_E2E_SCREENSHOTS:-}" ]; then
    for side in host guest; do
        use "$side"
        import -window root "$BRAWL_E2E_SCREENSHOTS/final-$side.png"
    done
fi
echo "PASS: $loser; both screens agree"
