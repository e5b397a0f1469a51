# The two computers of a network game scenario, "host" and "guest", each in a network namespace
# of its own and on an X display of its own. Sourced after netns.sh and ../e2e/lib.sh, once the
# namespaces are made; the host's address on their link is in host_address.
#
#   sides_displays SIDE...   starts one Xvfb for each side: its display in displays[SIDE]
#   use SIDE                 makes SIDE's display and lib.sh's state (battle window, boxes) current
#   launch_side SIDE ARG...  starts the game in SIDE's namespace with ARG..., leaves the splash and
#                            waits for the network window; its pid in pids[SIDE], its standard
#                            error in errs[SIDE]
#   said SIDE REGEX          whether SIDE said the news REGEX (the start of a line)
#   said_times SIDE REGEX N  whether it said it at least N times
#   expect_news SIDE REGEX   waits for that news, or fails
#   host_code, host_port     the join code and port the host's news named last
#   join_with CODE           types CODE into the guest's code field and joins

NetworkSize=$(size_of FrmNetwork)
declare -A displays pids errs
launches=0

sides_displays() {
    local side
    for side in "$@"; do
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/$side.display" \
            2>"$work/$side.xvfb" &
        NETNS_PIDS+=($!)
        wait_until test -s "$work/$side.display" || fail "no X display for the $side"
        displays[$side]=:$(cat "$work/$side.display")
    done
}

# The state lib.sh keeps for one display, per side: the battle window and the boxes dismissed.
declare -A side_battle side_bx side_by side_dismissed
current=
use() {
    if [ -n "$current" ]; then
        side_battle[$current]=${battle:-}; side_bx[$current]=${bx:-}; side_by[$current]=${by:-}
        side_dismissed[$current]=$dismissed
    fi
    current=$1
    export DISPLAY=${displays[$1]}
    battle=${side_battle[$1]:-}; bx=${side_bx[$1]:-}; by=${side_by[$1]:-}
    dismissed=${side_dismissed[$1]:- }
}

launch_side() {
    local side=$1
    shift
    use "$side"
    # Each start of the game its own log, kept for a failure's report.
    launches=$((launches + 1))
    errs[$side]=$work/$side.$launches.err
    ip netns exec "$(netns_name "$side")" env DISPLAY="$DISPLAY" "$app" "$@" 2>"${errs[$side]}" &
    pids[$side]=$!
    NETNS_PIDS+=($!)
    failure_logs+=("${errs[$side]}")
    wait_until shown "$SplashSize" || fail "the $side's splash window did not appear"
    xdotool windowfocus --sync "$(window_of_size "$SplashSize")"
    xdotool key a
    wait_until shown "$NetworkSize" || fail "the $side's network window did not open"
}
said() { grep -Eq "^network: $2" "${errs[$1]}"; }
said_times() { [ "$(grep -Ec "^network: $2" "${errs[$1]}")" -ge "$3" ]; }
expect_news() { wait_until said "$1" "$2" || fail "the $1 never said: $2"; echo "$1 said: $2"; }

host_hosting() {
    sed -nE 's/^network: Hosting a game on port ([0-9]+): the join code is ([0-9A-Z-]+)$/\1 \2/p' \
        "${errs[host]}" | tail -1
}
host_code() { host_hosting | cut -d' ' -f2; }
host_port() { host_hosting | cut -d' ' -f1; }

join_with() {
    use guest
    local window x y
    window=$(window_of_size "$NetworkSize")
    eval "$(xdotool getwindowgeometry --shell "$window")"
    read -r x y < <(centre_of FrmNetwork TxtCode)
    # Without --sync, which would wait for a motion that never comes once the pointer is there.
    xdotool mousemove $((X + x)) $((Y + y)) click 1
    xdotool key ctrl+a BackSpace
    xdotool type --delay 20 "$1"
    xdotool key Return
}
