# The computers of a network game scenario, "host", "guest" and a second host "other" (in the
# host's namespace), each on an X display of its own. Sourced after netns.sh and ../e2e/lib.sh,
# once the namespaces (and any system buses in them) are made; the host's address on their link
# is in host_address.
#
#   sides_displays SIDE...   starts one Xvfb for each side: its display in displays[SIDE]
#   use SIDE                 makes SIDE's display and lib.sh's state (battle window, boxes) current
#   launch_side SIDE ARG...  starts the game in SIDE's namespace with ARG..., leaves the splash and
#                            waits for the network window; the process to wait for in pids[SIDE],
#                            its standard error in errs[SIDE]. The host runs in a session bus of
#                            its own with the accessibility bus on, where host_code reads its code
#   stop_side SIDE           ends SIDE's game with SIGTERM and returns the status it ended with
#   said SIDE REGEX          whether SIDE said the news REGEX (the start of a line)
#   said_times SIDE REGEX N  whether it said it at least N times
#   expect_news SIDE REGEX   waits for that news, or fails; prints the line said
#   host_code [OLD]          the join code the host's window shows, as a screen reader reads it;
#                            one other than OLD, if given (the code is written to no log)
#   host_shows_label TEXT    whether the host's window shows a label reading TEXT, as a
#                            screen reader finds it
#   host_port                the port the host's news named last
#   join_with CODE           types CODE into the guest's code field and joins
#   join_and_open CODE       joins with CODE, which must seat the guest, and waits for both
#                            battle windows (lib.sh's battle_opened on each side)
#   keep_screen SIDE NAME    keeps SIDE's screen as NAME.png in BRAWL_E2E_SCREENSHOTS, if set

NetworkSize=$(size_of FrmNetwork)
declare -A displays pids gamepids errs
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

# The system bus of namespace $1: its own, or none at all (never the machine's).
bus_of() { netns_bus_address "$1" || echo "unix:path=$NETNS_DIR/no-bus"; }

launch_side() {
    local side=$1 ns=$1
    shift
    [ "$side" = other ] && ns=host
    use "$side"
    # Each start of the game its own log, kept for a failure's report.
    launches=$((launches + 1))
    errs[$side]=$work/$side.$launches.err
    local run=(ip netns exec "$(netns_name "$ns")" env DISPLAY="$DISPLAY"
               DBUS_SYSTEM_BUS_ADDRESS="$(bus_of "$ns")")
    if [ "$side" = host ]; then
        # Only the game is ended from outside: dbus-run-session then ends its buses itself,
        # which would outlive it (holding the test's output open) were it ended first. Nothing
        # of the session writes to the test's own output.
        rm -f "$work/host.pid" "$work/host.bus"
        "${run[@]}" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- \
            sh -c 'echo "$DBUS_SESSION_BUS_ADDRESS" >"$0.bus"; echo $$ >"$0.pid"; exec "$@"' \
            "$work/host" "$app" "$@" >"$work/host.session.log" 2>"${errs[$side]}" &
        pids[$side]=$!
        wait_until test -s "$work/host.pid" || fail "the host did not start"
        gamepids[$side]=$(cat "$work/host.pid")
    else
        "${run[@]}" "$app" "$@" 2>"${errs[$side]}" &
        pids[$side]=$!
        gamepids[$side]=$!
    fi
    NETNS_PIDS+=("${gamepids[$side]}")
    failure_logs+=("${errs[$side]}")
    wait_until shown "$SplashSize" || fail "the $side's splash window did not appear"
    xdotool windowfocus --sync "$(window_of_size "$SplashSize")"
    xdotool key a
    wait_until shown "$NetworkSize" || fail "the $side's network window did not open"
}

stop_side() {
    local status=0
    kill -TERM "${gamepids[$1]}" 2>/dev/null || true
    wait "${pids[$1]}" || status=$?
    return "$status"
}

said() { grep -Eq "^network: $2" "${errs[$1]}"; }
said_times() { [ "$(grep -Ec "^network: $2" "${errs[$1]}")" -ge "$3" ]; }
expect_news() {
    wait_until said "$1" "$2" || fail "the $1 never said: $2"
    echo "$1 said: $(grep -Em1 "^network: $2" "${errs[$1]}" | cut -d' ' -f2-)"
}

host_code() {
    ip netns exec "$(netns_name host)" env DBUS_SESSION_BUS_ADDRESS="$(cat "$work/host.bus")" \
        "$python" "$(dirname "${BASH_SOURCE[0]}")/join_code.py" "$@"
}
# Whether the host's window shows a label that reads $1, as a screen reader finds it.
host_shows_label() {
    ip netns exec "$(netns_name host)" env DBUS_SESSION_BUS_ADDRESS="$(cat "$work/host.bus")" \
        "$python" "$(dirname "${BASH_SOURCE[0]}")/shown_label.py" "$1"
}
host_port() {
    sed -nE 's/^network: Hosting a game on port ([0-9]+)$/\1/p' "${errs[host]}" | tail -1
}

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
    echo "guest types the code $1"
    xdotool key Return
}

keep_screen() {
    [ -n "${BRAWL_E2E_SCREENSHOTS:-}" ] || return 0
    DISPLAY=${displays[$1]} import -window root "$BRAWL_E2E_SCREENSHOTS/$2.png"
}

join_and_open() {
    # The host's status line says it waits for a player until one is seated, and no longer.
    wait_until host_shows_label "Waiting for a player…" ||
        fail "the host's status line does not say it waits for a player"
    join_with "$1"
    expect_news guest "You joined the game as player 2"
    expect_news host "Player 2 joined"
    local side
    for side in host guest; do
        use "$side"
        battle_opened
    done
    ! host_shows_label "Waiting for a player…" ||
        fail "the host's status line still says it waits for a player after one joined"
}
