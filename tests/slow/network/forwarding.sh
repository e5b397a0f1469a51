#!/bin/bash
# Port forwarding against miniupnpd playing the router in a namespace of its own: a forward by
# UPnP IGD, and by NAT-PMP where the router speaks only that, is opened with the router's public
# address, is in the router's table while the game runs and is gone when it ends; a router that
# refuses gives the router's reasons, and a network without any gives a refusal that says so.
# Usage: forwarding.sh PROBE
set -u
probe=$1
source "$(dirname "$0")/netns.sh"

fail() {
    echo "FAIL: $*" >&2
    for f in "$NETNS_DIR"/*.log "$NETNS_DIR"/*/miniupnpd.log; do echo "== $f" >&2; cat "$f" >&2; done
    exit 1
}

netns_start
# Case: UPnP, NAT-PMP (empty: no router at all), the router's rule, the first line expected.
# The refusing router speaks UPnP only: refused a forward by NAT-PMP, miniupnpd tries every other
# port in turn and logs each refusal to the console, which keeps both cores busy for minutes.
cases=(
    "upnp|yes|yes|allow|opened $NETNS_PUBLIC 47360"
    "natpmp|no|yes|allow|opened $NETNS_PUBLIC 47360"
    "refusing|yes|no|deny|refused the router did not forward port 47360: the UPnP router refused: "
    "none||||refused the router did not answer to UPnP or NAT-PMP"
)
n=0
for case in "${cases[@]}"; do
    IFS='|' read -r name upnp natpmp rule expected <<<"$case"
    n=$((n + 1))
    netns_add "r$n" "g$n"
    netns_link "r$n" "g$n" "$n"
    # The game's default route leads to the router, inside the test.
    netns_gateway "g$n" "10.47.$n.1" || fail "$name: no route to the router"
    if [ -n "$upnp" ]; then
        netns_router "r$n" "g$n" "$upnp" "$natpmp" "$rule" || fail "$name: no router"
    fi
    forwards=$(netns_forwards "r$n")
    netns_isolated "g$n" && netns_isolated "r$n" || fail "$name: a route leaves the test's links"
    log=$NETNS_DIR/$name.log
    netns_spawn "g$n" "$log" "$probe" forward 47360
    wait_until 600 grep -q "^opened\|^refused" "$log" || fail "$name: no answer"
    echo "$name: $(head -n 1 "$log")"
    head -n 1 "$log" | grep -q "^$expected" || fail "$name: answered $(head -n 1 "$log")"
    if [[ "$expected" == opened* ]]; then
        mapping="^TCP:47360:10.47.$n.2:47360:"
        grep -q "$mapping" "$forwards" || fail "$name: the router has no forward"
        netns_close_input "$log"
        wait_until 600 grep -q "^ended$" "$log" || fail "$name: the forward did not end"
        grep -q "$mapping" "$forwards" && fail "$name: the forward stayed after the game ended"
    fi
done
echo "PASS"
