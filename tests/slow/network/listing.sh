#!/bin/bash
# A game announced in namespace A is listed in namespace B with its name, IPv4 address, port
# and versions, its seat follows the host's, a second game on the same machine is renamed by
# Avahi's rule, appears and is lost when it ends, and a game of another protocol version is
# marked as such. Each namespace runs its own system bus and Avahi daemon.
# Usage: listing.sh PROBE
set -u
probe=$1
source "$(dirname "$0")/netns.sh"

fail() { echo "FAIL: $*" >&2; for f in "$NETNS_DIR"/*.log "$NETNS_DIR"/*.err "$NETNS_DIR"/*/*.log; do echo "== $f" >&2; cat "$f" >&2; done; exit 1; }

netns_start
netns_add a b
netns_link a b 0
netns_isolated a && netns_isolated b || fail "a namespace has a route off the test's links"
for ns in a b; do
    netns_bus $ns || fail "no system bus in $ns"
    netns_avahi $ns "brawl-$ns" || fail "no Avahi in $ns"
done

games=$NETNS_DIR/browse.log
first=$NETNS_DIR/first.log
second=$NETNS_DIR/second.log
netns_spawn b "$games" "$probe" browse
netns_spawn a "$first" "$probe" publish 47360 9.8.7

# The line of the last report about the game named $1, with the id in place of "found".
game() { grep "^found [0-9]*|$1|" "$games" | tail -n 1; }
has() { game "$1" | grep -q "$2"; }

wait_until 300 grep -q "^published brawlQuasar on brawl-a$" "$first" || fail "A did not publish"
wait_until 300 has "brawlQuasar on brawl-a" . || fail "B did not list A's game"
expected="|brawlQuasar on brawl-a|10.47.0.1|47360|1|9.8.7|free|ours"
[ "$(game "brawlQuasar on brawl-a" | cut -d' ' -f2- | sed 's/^[0-9]*//')" = "$expected" ] ||
    fail "A's game listed as: $(game "brawlQuasar on brawl-a")"
id=$(game "brawlQuasar on brawl-a" | sed 's/^found \([0-9]*\)|.*/\1/')

# The seat taken and freed again reaches the list, for the same game.
netns_tell "$first" taken
wait_until 300 has "brawlQuasar on brawl-a" "|taken|ours$" || fail "the seat taken was not listed"
netns_tell "$first" free
wait_until 300 has "brawlQuasar on brawl-a" "|free|ours$" || fail "the seat freed was not listed"
[ "$(game "brawlQuasar on brawl-a" | cut -d'|' -f1)" = "found $id" ] || fail "the game's id changed"

# A second game on A has A's name already: Avahi's alternative name, listed, then lost.
netns_spawn a "$second" "$probe" publish 47361 9.8.7
wait_until 300 grep -q "^published brawlQuasar on brawl-a #2$" "$second" ||
    fail "the second game was not published under the alternative name"
wait_until 300 has "brawlQuasar on brawl-a #2" "|10.47.0.1|47361|" || fail "B did not list the second game"
second_id=$(game "brawlQuasar on brawl-a #2" | sed 's/^found \([0-9]*\)|.*/\1/')
netns_close_input "$second"
wait_until 300 grep -q "^ended$" "$second" || fail "the second publisher did not end"
wait_until 300 grep -q "^lost $second_id$" "$games" || fail "B did not lose the second game"
grep -q "^lost $id$" "$games" && fail "B lost the first game with the second"

# Another program's announcement of another protocol version, as an older game would make it.
netns_spawn a "$NETNS_DIR/old.log" avahi-publish -s "Old game" _brawlquasar._tcp 47362 \
    protocol=7 version=0.1 seat=free
wait_until 300 has "Old game" "|10.47.0.1|47362|7|0.1|free|other$" ||
    fail "the other version's game was not listed as other: $(game "Old game")"

# Ending the first publisher withdraws its game.
netns_close_input "$first"
wait_until 300 grep -q "^lost $id$" "$games" || fail "B did not lose A's game when it ended"
echo "PASS"
