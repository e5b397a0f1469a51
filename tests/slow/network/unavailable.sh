#!/bin/bash
# Where games cannot be found, both sides say why rather than wait: on a system bus with no
# Avahi daemon, and with no system bus at all.
# Usage: unavailable.sh PROBE
set -u
probe=$1
source "$(dirname "$0")/netns.sh"

fail() { echo "FAIL: $*" >&2; cat "$NETNS_DIR"/*.log >&2; exit 1; }

netns_start
netns_add a
netns_bus a || fail "no system bus"

# Case, the bus's address (empty: the namespace's own bus, which has no Avahi), the reason.
cases=(
    "no-avahi||the Avahi service is not running"
    "no-bus|unix:path=$NETNS_DIR/no-such-socket|there is no D-Bus system bus"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name address why <<<"$case"
    run=(env)
    [ -n "$address" ] && run=(env DBUS_SYSTEM_BUS_ADDRESS="$address")
    netns_spawn a "$NETNS_DIR/$name-browse.log" "${run[@]}" "$probe" browse
    netns_spawn a "$NETNS_DIR/$name-publish.log" "${run[@]}" "$probe" publish 47360 9.8.7
    wait_until 600 grep -q "^unavailable " "$NETNS_DIR/$name-browse.log" ||
        fail "$name: the browser said nothing"
    grep -qx "unavailable Games on this network cannot be found automatically: $why.*" \
        "$NETNS_DIR/$name-browse.log" || fail "$name: the browser did not say $why"
    wait_until 600 grep -q "^not-published " "$NETNS_DIR/$name-publish.log" ||
        fail "$name: the publisher said nothing"
    grep -qx "not-published $why.*" "$NETNS_DIR/$name-publish.log" ||
        fail "$name: the publisher did not say $why"
done
echo "PASS"
