#!/usr/bin/env bash
# A hostile guest against a hosting game: the game hosts in one network namespace on its own X
# display, and a guest that breaks the rules on purpose (HOSTILE_GUEST, joined through the real
# network module) attacks it from another namespace, one attack per connection. Each attack must
# get the host's answer it expects, and the host must say so in its news and stay up.
# The attacks that leave the seat free run against one host, and afterwards a real guest (the
# game with --join on a second display, typing the code) still joins and both battle windows
# open; then a connection for the seat it holds is refused. The seat is never given again once a
# seated guest broke the rules, so each attack that takes the seat first has a new host.
# Usage: attacks.sh PROGRAM HOSTILE_GUEST
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
hostile=${2:?usage: attacks.sh PROGRAM HOSTILE_GUEST}
. "$here/netns.sh"
netns_start
. "$here/../e2e/lib.sh" "$1"
trap 'status=$?; set +e; cleanup; netns_cleanup; exit $status' EXIT

netns_add host guest
netns_link host guest 1
host_address=10.47.1.1
. "$here/sides.sh"
sides_displays host guest

# Whether side $1 said the news $2, word for word (the start of the line).
said_exactly() { grep -Fq -- "network: $2" "${errs[$1]}"; }

# Ends the game of side $1 with SIGTERM: it must end as the signal ends it, or with status 0,
# and not by a fault of its own before (a sanitizer's report ends it with another status).
end_game() {
    local status=0
    stop_side "$1" || status=$?
    [ "$status" -eq 143 ] || [ "$status" -eq 0 ] || fail "the $1's game ended with status $status"
}

# Starts a new hosting game (ending the one before, if any); its port and code in port, code.
host_game() {
    [ -n "${pids[host]:-}" ] && end_game host
    launch_side host --host
    expect_news host "Waiting for a player…"
    port=$(host_port)
    code=$(host_code)
    [[ $code =~ ^[0-9A-Z]{3}-[0-9A-Z]{3}$ ]] || fail "the host shows no join code: '$code'"
}

# The news the host must say after attack $1 ("seat" or "free" in $2) whose answer had the
# detail $3.
news_after() {
    case $1 in
    wrong-code) echo "A connection was turned away: a wrong join code" ;;
    seat-taken) echo "A connection was refused: the game already has its player 2: $3" ;;
    cut-short) echo "Player 2 lost the connection: the fight waits up to 60 seconds for them" ;;
    *)
        if [ "$2" = seat ]; then
            echo "Player 2 is gone: it broke the game's rules: $3"
        else
            echo "A connection was refused: it broke the game's rules: $3"
        fi
        ;;
    esac
}

# Plays attack $1 ($2: "seat" or "free") from the guest's namespace against the host.
attack() {
    local out news
    out=$(ip netns exec "$(netns_name guest)" "$hostile" "$host_address" "$port" "$code" "$1") ||
        fail "attack $1: the host answered '$out'"
    news=$(news_after "$1" "$2" "${out#*: }")
    wait_until said_exactly host "$news" || fail "attack $1 ($out): the host never said: $news"
    kill -0 "${pids[host]}" 2>/dev/null || fail "the host's game ended after attack $1"
    printf '%-20s %s\n%-20s host said: %s\n' "$1" "$out" "" "$news"
}

mapfile -t attacks < <("$hostile" --list)
[ "${#attacks[@]}" -gt 0 ] || fail "the hostile guest lists no attacks"

# The attacks that leave the seat free, against one host; the seat's own after a real guest.
host_game
for line in "${attacks[@]}"; do
    read -r name seat <<<"$line"
    [ "$seat" = free ] && [ "$name" != seat-taken ] && attack "$name" free
done
launch_side guest --join="$host_address"
join_and_open "$code"
echo "a real guest joined after the attacks; both battle windows are open"
attack seat-taken free
end_game guest

# Each attack of a seated guest against a host of its own.
for line in "${attacks[@]}"; do
    read -r name seat <<<"$line"
    if [ "$seat" = seat ]; then
        host_game
        attack "$name" seat
    fi
done
end_game host
echo "PASS: every attack got its answer, and the host's game went on"
