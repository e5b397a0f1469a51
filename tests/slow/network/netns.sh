# Network namespaces for tests: private networks joined by veth pairs, each namespace with its
# own D-Bus system bus, Avahi daemon or UPnP router if asked, and a cleanup that removes all of
# it when the test ends. Sourced; needs root (CAP_NET_ADMIN), and a test that sources it on a
# machine where namespaces cannot be made ends with 77 (ctest's SKIP_RETURN_CODE).
#
#   netns_start                  checks that namespaces can be made, sets the cleanup trap
#   netns_add NAME...            makes namespaces (loopback up, no other link, no route)
#   netns_link A B N             joins A and B by a veth pair on 10.47.N.0/24 and fd47:N::/64:
#                                A is .1 (::1), B is .2 (::2); also routes multicast onto it
#   netns_gateway NAME ADDRESS   gives NAME a default route through ADDRESS, an address of
#                                one of its own links (a router namespace of the test)
#   netns_bus NAME               starts a private system bus for NAME
#   netns_avahi NAME HOST        starts avahi-daemon in NAME on its bus, as host name HOST
#   netns_router NAME LINK UPNP NATPMP RULE
#                                starts miniupnpd in NAME as the router of its link to LINK
#                                (UPnP IGD and NAT-PMP each "yes" or "no"; RULE "allow" or
#                                "deny" forwards), its external side a veth pair inside NAME
#                                (10.47.9.1/24), its public address the label 11.47.0.1 that no
#                                interface has; its forwards are listed in the file
#                                netns_forwards NAME names
#   netns_run NAME CMD...        runs CMD in NAME with its bus (DBUS_SYSTEM_BUS_ADDRESS)
#   netns_spawn NAME LOG CMD...  runs CMD in the background likewise, its output in LOG and
#                                its input from a pipe that netns_close_input closes
#   wait_until TENTHS CMD...     runs CMD every 0.1 s until it succeeds, at most TENTHS times
#   netns_isolated NAME          fails, naming it, when a route of NAME leaves the test's links
#
# Everything stays inside: the links join only namespaces of the test, each namespace's routes
# are its own links' subnets (and a gateway inside them when asked for), and Avahi listens on
# the test's links only, with its reflector off. Names and files are unique to the test's
# process, so tests can run side by side.

source "$(dirname "${BASH_SOURCE[0]}")/../poll.sh"

NETNS_ID="bqd$$"
NETNS_DIR=""
NETNS_NAMES=()
NETNS_PIDS=()
NETNS_INPUTS=()  # the writing ends of the spawned programs' input pipes

# The namespace's full name, unique to this test.
netns_name() { printf '%s%s\n' "$NETNS_ID" "$1"; }

wait_until() { poll "$@"; }

netns_start() {
    if [ "$(id -u)" -ne 0 ] || ! ip netns add "${NETNS_ID}probe" 2>/dev/null; then
        echo "SKIP: network namespaces need root (CAP_NET_ADMIN)" >&2
        exit 77
    fi
    ip netns del "${NETNS_ID}probe"
    netns_forget_stale
    NETNS_DIR=$(mktemp -d /tmp/brawl-netns.XXXXXX)
    trap netns_cleanup EXIT
    trap 'exit 1' INT TERM
}

netns_cleanup() {
    local pid name
    # Started processes first: a namespace goes only when nothing runs in it. A process the test
    # already ended, or that ended by itself, is no reason to stop (the caller may run under
    # set -e): every namespace must go.
    for pid in "${NETNS_PIDS[@]}"; do
        kill -TERM "$pid" 2>/dev/null || true
    done
    for pid in "${NETNS_PIDS[@]}"; do
        poll 50 eval "! kill -0 $pid 2>/dev/null" || kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    # Deleting a namespace deletes the links in it, and with each veth end its peer.
    for name in "${NETNS_NAMES[@]}"; do
        ip netns del "$(netns_name "$name")" 2>/dev/null || true
    done
    [ -n "$NETNS_DIR" ] && rm -rf "$NETNS_DIR"
}

# Deletes the namespaces of tests whose process has gone without its cleanup (killed at a
# timeout): their names start with that process's number.
netns_forget_stale() {
    local ns
    for ns in $(ip netns list | awk '{ print $1 }'); do
        [[ $ns =~ ^bqd([0-9]+)[a-z] ]] || continue
        kill -0 "${BASH_REMATCH[1]}" 2>/dev/null || ip netns del "$ns" 2>/dev/null || true
    done
}

netns_add() {
    local name
    for name in "$@"; do
        ip netns add "$(netns_name "$name")" || return 1
        NETNS_NAMES+=("$name")
        ip -n "$(netns_name "$name")" link set lo up || return 1
        mkdir -p "$NETNS_DIR/$name"
    done
}

# The veth end in namespace NAME on subnet N (interface names have 15 characters at most).
netns_if() { printf '%s%s%s\n' "$NETNS_ID" "$2" "$1" | cut -c1-15; }

netns_link() {
    local a=$1 b=$2 n=$3 side name address peer
    ip link add "$(netns_if "$a" "$n")" type veth peer name "$(netns_if "$b" "$n")" || return 1
    for side in "$a 1 $b" "$b 2 $a"; do
        read -r name address peer <<<"$side"
        local ns dev
        ns=$(netns_name "$name")
        dev=$(netns_if "$name" "$n")
        ip link set "$dev" netns "$ns" || return 1
        ip -n "$ns" addr add "10.47.$n.$address/24" dev "$dev" || return 1
        ip -n "$ns" addr add "fd47:$n::$address/64" dev "$dev" nodad || return 1
        ip -n "$ns" link set "$dev" up || return 1
        # Multicast (SSDP's search) goes out on the test's link, never on a default route.
        ip -n "$ns" route replace 224.0.0.0/4 dev "$dev" || return 1
        echo "$dev $peer" >>"$NETNS_DIR/$name/links"
    done
}

netns_gateway() {
    ip -n "$(netns_name "$1")" route add default via "$2"
}

netns_isolated() {
    local ns route ours
    ns=$(netns_name "$1")
    while read -r route; do
        ours=no
        while read -r dev _; do
            [[ "$route" == *" dev $dev"* ]] && ours=yes
        done <"$NETNS_DIR/$1/links"
        if [ "$ours" = no ]; then
            echo "namespace $1 has a route off the test's links: $route" >&2
            return 1
        fi
    done < <(ip -n "$ns" -4 route show; ip -n "$ns" -6 route show | grep -v '^multicast\|^fe80::/64 dev lo')
}

netns_bus() {
    local dir="$NETNS_DIR/$1"
    cat >"$dir/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$dir/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
    netns_spawn_raw "$1" "$dir/bus.log" dbus-daemon --config-file="$dir/bus.conf" --nofork \
        --nopidfile
    echo "unix:path=$dir/system_bus_socket" >"$dir/bus"
    wait_until 100 test -S "$dir/system_bus_socket"
}

# The bus address of namespace NAME, if it has a bus.
netns_bus_address() {
    [ -f "$NETNS_DIR/$1/bus" ] && cat "$NETNS_DIR/$1/bus"
}

netns_avahi() {
    local name=$1 host=$2 dir="$NETNS_DIR/$1" links
    links=$(cut -d' ' -f1 "$dir/links" | paste -sd,)
    cat >"$dir/avahi.conf" <<CONF
[server]
host-name=$host
use-ipv4=yes
use-ipv6=yes
allow-interfaces=$links
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
[reflector]
enable-reflector=no
CONF
    # Avahi keeps its pid file and socket in /run/avahi-daemon, which a private /run gives each
    # daemon of its own; its bus lies elsewhere.
    netns_spawn_raw "$name" "$dir/avahi.log" unshare --mount sh -c \
        'mount -t tmpfs tmpfs /run && mkdir /run/avahi-daemon &&
         exec avahi-daemon --no-drop-root --no-chroot --no-rlimits -f "$0"' "$dir/avahi.conf"
    # Running once it owns its name on the bus.
    wait_until 100 grep -q "Server startup complete" "$dir/avahi.log"
}

# The router's public address: only a label miniupnpd answers with, given to no interface and
# sent nothing. miniupnpd forwards nothing while its public address is a private one.
NETNS_PUBLIC=11.47.0.1

netns_router() {
    local name=$1 link=$2 upnp=$3 natpmp=$4 rule=$5 dir="$NETNS_DIR/$1" ns lan external
    ns=$(netns_name "$name")
    lan=$(awk -v peer="$link" '$2 == peer { print $1 }' "$dir/links")
    external=$(netns_if "$name" x)
    ip -n "$ns" link add "$external" type veth peer name "$(netns_if "$name" y)" || return 1
    ip -n "$ns" addr add 10.47.9.1/24 dev "$external" || return 1
    ip -n "$ns" link set "$external" up || return 1
    ip -n "$ns" link set "$(netns_if "$name" y)" up || return 1
    printf '%s -\n' "$external" "$(netns_if "$name" y)" >>"$dir/links"
    cat >"$dir/miniupnpd.conf" <<CONF
ext_ifname=$external
listening_ip=$lan
http_port=0
enable_upnp=$upnp
enable_natpmp=$natpmp
secure_mode=yes
system_uptime=no
lease_file=$dir/forwards
uuid=3b0a57d2-9c1e-4c55-8f40-47360000000${#NETNS_NAMES[@]}
$rule 1024-65535 10.47.0.0/16 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
CONF
    # The chains miniupnpd fills, in the namespace's own ruleset (its defaults' names).
    cat >"$dir/router.nft" <<RULES
table inet filter {
    chain forward { type filter hook forward priority 0; policy drop; jump miniupnpd; }
    chain miniupnpd { }
    chain prerouting { type nat hook prerouting priority -100; policy accept; jump prerouting_miniupnpd; }
    chain postrouting { type nat hook postrouting priority 100; policy accept; jump postrouting_miniupnpd; }
    chain prerouting_miniupnpd { }
    chain postrouting_miniupnpd { }
}
RULES
    ip netns exec "$ns" nft -f "$dir/router.nft" || return 1
    : >"$dir/forwards"
    netns_spawn_raw "$name" "$dir/miniupnpd.log" miniupnpd -d -f "$dir/miniupnpd.conf" \
        -P "$dir/miniupnpd.pid" -o "$NETNS_PUBLIC"
    local ready="Listening for NAT-PMP"
    [ "$upnp" = yes ] && ready="HTTP listening on port"
    wait_until 100 grep -q "$ready" "$dir/miniupnpd.log"
}

# The file in which the router of namespace NAME lists its forwards, one a line:
# PROTOCOL:PUBLIC PORT:ADDRESS:PORT:...
netns_forwards() { echo "$NETNS_DIR/$1/forwards"; }

netns_run() {
    local ns bus
    ns=$(netns_name "$1")
    bus=$(netns_bus_address "$1")
    shift
    ip netns exec "$ns" env ${bus:+DBUS_SYSTEM_BUS_ADDRESS="$bus"} "$@"
}

# Runs CMD in namespace NAME in the background with its standard input from IN and its output
# in OUT and ERR, without the pipes of the programs spawned before (which would otherwise never
# see their input end).
netns_background() {
    local name=$1 in=$2 out=$3 err=$4
    shift 4
    (
        for fd in "${NETNS_INPUTS[@]}"; do
            exec {fd}>&-
        done
        exec <"$in" >"$out" 2>"$err"
        bus=$(netns_bus_address "$name")
        exec ip netns exec "$(netns_name "$name")" env ${bus:+DBUS_SYSTEM_BUS_ADDRESS="$bus"} "$@"
    ) &
    NETNS_PIDS+=($!)
}

# Like netns_spawn, with no input and the errors in LOG too.
netns_spawn_raw() {
    local name=$1 log=$2
    shift 2
    netns_background "$name" /dev/null "$log" "$log" "$@"
}

netns_spawn() {
    local name=$1 log=$2 fd
    shift 2
    mkfifo "$log.in"
    netns_background "$name" "$log.in" "$log" "$log.err" "$@"
    # The pipe's writing end stays open in this shell until netns_close_input.
    exec {fd}>"$log.in"
    NETNS_INPUTS+=("$fd")
    eval "NETNS_IN_$(netns_key "$log")=$fd"
}

# A shell variable name for LOG.
netns_key() { printf '%s' "$1" | md5sum | cut -c1-12; }

# Writes a line to the standard input of the program spawned with LOG.
netns_tell() {
    local fd
    eval "fd=\$NETNS_IN_$(netns_key "$1")"
    echo "$2" >&"$fd"
}

# Closes the standard input of the program spawned with LOG: the probe then ends.
netns_close_input() {
    local fd
    eval "fd=\$NETNS_IN_$(netns_key "$1")"
    exec {fd}>&-
}
