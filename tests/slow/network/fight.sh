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
#   then the host shows a new code, with which the guest joins and the fight is played; the
#   guest's namespace has a system bus without Avahi, and its join page says games cannot be
#   found automatically.  MODE found: both namespaces run Avahi on buses of their own; the guest
#   opens the network window, chooses to join, sees the host's game appear in its list, and a
#   second host's game appear and go when that game ends; it chooses the first by keyboard and
#   types only the code. The host asks the router to forward its port: the test's network has no
#   router, and the host's page says so.  MODE leave: after a few moves the guest closes its battle window; the
#   host is told the other player left, chooses to finish against the computer, and the computer
#   plays player 2 to the end.
# Set BRAWL_E2E_SCREENSHOTS to a folder to keep the screenshots (both screens at the end too).
# Usage: fight.sh PROGRAM MODE [CLOSE_WINDOW_HELPER]  (the helper that imitates a window's close
# box, for MODE leave)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=${2:?usage: fight.sh PROGRAM MODE [CLOSE_WINDOW_HELPER]}
. "$here/netns.sh"
netns_start
. "$here/../e2e/lib.sh" "$1" "${3:-}"
. "$here/../e2e/knockout.sh"
trap 'status=$?; set +e; cleanup; netns_cleanup; exit $status' EXIT
# lib.sh waits for 10 s; the namespaces' helpers name the tenths of a second themselves.
wait_until() {
    if [[ $1 =~ ^[0-9]+$ ]]; then poll "$@"; else poll 100 "$@"; fi
}

netns_add host guest
netns_link host guest 1
host_address=10.47.1.1
link_dev=$(netns_if host 1)
case $mode in
    found)
        for side in host guest; do
            netns_bus "$side"
            netns_avahi "$side" "brawl-$side" || fail "Avahi did not start for the $side"
        done
        ;;
    codes) netns_bus guest ;;
esac
. "$here/sides.sh"
sides_displays host guest other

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
code=$(host_code) || fail "the host's window shows no join code"
[[ $code =~ ^[0-9A-Z]{3}-[0-9A-Z]{3}$ ]] || fail "the host shows no join code: '$code'"
echo "the host's window shows the join code $code"
if [ "$mode" = found ]; then
    launch_side guest --network
    # The keyboard is on "Host a game!!!": Tab to "Join a game!!!" and press it.
    xdotool key Tab space
    expect_news guest "Game found: .* port 47360"
    # A second game on the host's network appears, and goes when it ends.
    launch_side other --host=47361
    expect_news guest "Game found: .* port 47361"
    keep_screen guest join-list
    kill "${pids[other]}"
    expect_news guest "Game gone: .* port 47361"
    # The list's first row is the first game: Tab from the address field to the list (past the
    # code field and Join!!!), choose it with Space, and the address is filled in.
    use guest
    xdotool key Tab Tab Tab space
    expect_news guest "Chose .*: type the join code, then Join"
    use host
    eval "$(xdotool getwindowgeometry --shell "$(window_of_size "$NetworkSize")")"
    read -r x y < <(centre_of FrmNetwork CmdForward)
    xdotool mousemove --sync $((X + x)) $((Y + y)) click 1
    expect_news host "The router did not forward the port: "
else
    launch_side guest --join="$host_address"
fi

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
    expect_news guest "Games on this network cannot be found automatically: the Avahi service is not running"
    keep_screen guest no-avahi
    expect_news host "Too many wrong join codes were tried: the game has a new join code"
    new=$(host_code "$code") || fail "the host showed no new code"
    code=$new
    echo "new code: $code"
fi

join_and_open "$code"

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
    # The computer plays player 2 once the guest has left: nothing to press.
    [ "$1" = none ] && return 0
    use "${1%%:*}"
    xdotool windowfocus --sync "$battle"
    xdotool key "${1#*:}"
    use host
}
move_key() {
    if [ "$1" = 1 ]; then echo "host:$2"; elif [ -n "$left" ]; then echo none; else echo "guest:$2"; fi
}
# The guest's screen must show what the host's shows: both are read again until they agree (a
# screen may be caught between two drawings), at most for five seconds.
compare_screens() {
    local same= h_points1 h_points2 h_light1 h_light2 h_clock h_caption caption
    for _ in $(seq 25); do
        use host
        screenshot "host-$1"
        read_readouts
        h_points1=$points1 h_points2=$points2 h_light1=$light1 h_light2=$light2 h_clock=$clock
        h_caption=$(region $(rectangle_of FrmBattle LblMove))
        use guest
        screenshot "guest-$1"
        read_readouts
        caption=$(region $(rectangle_of FrmBattle LblMove))
        if [ "$points1 $points2 $light1 $light2" = "$h_points1 $h_points2 $h_light1 $h_light2" ] &&
            [ "$caption" = "$h_caption" ] &&
            [ $(($(seconds "$h_clock") - $(seconds "$clock"))) -le 1 ] &&
            [ $(($(seconds "$clock") - $(seconds "$h_clock"))) -le 1 ]; then
            same=1
            break
        fi
        sleep 0.2
    done
    report "guest $1"
    use host
    [ -n "$same" ] || fail "the guest's screen differs from the host's ($1): host hit points" \
        "$h_points1 $h_points2, lights $h_light1 $h_light2, clock $h_clock"
    points1=$h_points1 points2=$h_points2 light1=$h_light1 light2=$h_light2 clock=$h_clock
}
moves_made=0
left=
after_move() {
    [ -n "$left" ] || compare_screens "after player $1's move $2"
    moves_made=$((moves_made + 1))
    if [ "$moves_made" = 4 ]; then
        case $mode in
            drop) drop_and_rejoin ;;
            leave) guest_leaves ;;
        esac
    fi
}
guest_leaves() {
    use guest
    "$close_window" "$battle" || fail "could not close the guest's battle window"
    expect_news host "Player 2 is gone: the other player left"
    local window x y
    use host
    window=$(window_of_size "$NetworkSize")
    eval "$(xdotool getwindowgeometry --shell "$window")"
    read -r x y < <(centre_of FrmNetwork CmdComputer)
    xdotool mousemove --sync $((X + x)) $((Y + y)) click 1
    expect_news host "The computer plays player 2 from here"
    left=1
    xdotool windowfocus --sync "$battle"
}
at_knockout_box() {
    [ -z "$left" ] || return 0
    use guest
    wait_until message_box >/dev/null || fail "the knock-out box did not open on the guest's screen"
    guest_box=$(message_box)
    echo "the knock-out box is open on both screens"
    use host
}
at_game_over_box() {
    [ -z "$left" ] || return 0
    use guest
    wait_until gone "$guest_box" || fail "the host's OK did not close the guest's knock-out box"
    dismissed+="$guest_box "
    wait_until message_box >/dev/null || fail "Game Over did not open on the guest's screen"
    guest_box=$(message_box)
    echo "the knock-out box closed on both screens; Game Over is open on both"
    use host
}

# The seconds since the link went down, for the log's timeline.
since_drop() { echo "+$(( ($(date +%s%N) - dropped) / 1000000 )) ms"; }
drop_and_rejoin() {
    echo "the link goes down"
    dropped=$(date +%s%N)
    ip -n "$(netns_name host)" link set "$link_dev" down
    expect_news host "Player 2 lost the connection"
    echo "  $(since_drop)"
    expect_news guest "The connection to the host was lost"
    echo "  $(since_drop)"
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
    echo "the link is back $(since_drop)"
    poll 300 said guest "Back in the game" || fail "the guest did not join again"
    echo "guest said: Back in the game $(since_drop)"
    expect_news host "Player 2 is back"
    use host
    xdotool windowfocus --sync "$battle"
}

use host
failure_logs=("$work/fight.log" "${failure_logs[@]}")
fight_to_knockout >"$work/fight.log"
cat "$work/fight.log"
loser=$(tail -1 "$work/fight.log")
if [ -z "$left" ]; then
    use guest
    wait_until gone "$guest_box" || fail "the host's OK did not close the guest's Game Over box"
    screenshot guest-final
    read_readouts
    report "guest final"
    [ "$clock" = 0:00 ] || fail "the guest's clock shows $clock after the fight"
fi
keep_screen host final-host
keep_screen guest final-guest
echo "PASS: $loser$([ -n "$left" ] && echo ", against the computer after the guest left" || echo "; both screens agree")"
