#!/usr/bin/env bash
# Runs the network key benchmark (brawl_remote_key_bench) on two fresh Xvfb displays, the
# host's and the guest's (24-bit, no window manager), under one D-Bus session bus, over two
# links in turn, each in network namespaces of its own so that no other program's port or
# traffic meets the games:
#   loopback  both games in one namespace, the guest joining 127.0.0.1;
#   veth      the host and the guest in two namespaces joined by a veth pair, the guest
#             joining 10.47.1.1.
#   bench/remote_key.sh DRIVER GAME           10 fights of each link, 40 moves each
#   bench/remote_key.sh --smoke DRIVER GAME   one fight of each, 12 moves (CTest)
# Needs root for the namespaces; ends with 77 (a skip for CTest) where they cannot be made.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fights=10 moves=40
if [ "${1:-}" = --smoke ]; then
    fights=1 moves=12
    shift
fi
[ $# -eq 2 ] || { echo "usage: $0 [--smoke] DRIVER GAME" >&2; exit 2; }
driver=$1 game=$2

. "$here/../tests/slow/network/netns.sh"
netns_start
work=$(mktemp -d)
trap 'status=$?; netns_cleanup; rm -rf "$work"; exit $status' EXIT

netns_add loop host guest
netns_link host guest 1

# Qt wants a private runtime folder; the games must not inherit a scale from the caller.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM QT_FONT_DPI

# One X display for each computer; -noreset keeps each as it was between the fights.
declare -A displays
for side in host guest; do
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/$side.display" \
        2>"$work/$side.xvfb" &
    NETNS_PIDS+=($!)
    wait_until 100 test -s "$work/$side.display" || { cat "$work/$side.xvfb" >&2; exit 1; }
    displays[$side]=:$(cat "$work/$side.display")
done

# A session bus, as programs on a desktop have, on a socket in the file system, which the
# games reach from any namespace (an abstract socket belongs to one namespace's network).
dbus-daemon --session --nofork --address="unix:path=$work/bus" 2>"$work/bus.log" &
NETNS_PIDS+=($!)
wait_until 100 test -S "$work/bus" || { cat "$work/bus.log" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
# Every game with its accessibility bridge on, the host's so that its join code can be read as a
# screen reader reads it, and the others so that every figure is measured alike.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

"$driver" "$game" "${displays[host]}" "${displays[guest]}" "$fights" "$moves" \
    "loopback,127.0.0.1,$(netns_name loop),$(netns_name loop)" \
    "veth,10.47.1.1,$(netns_name host),$(netns_name guest)"
