# A headless sway session for the scenarios under Wayland, and the replaceable helpers of
# tests/slow/e2e/lib.sh (listed at its top) redone for it: windows found in sway's tree, keys typed
# with wtype (a virtual keyboard that brings its own keymap; the session has no pointer), and
# screenshots taken with grim.
# sway refuses to run as root: run as root, the session, the program and every client run as
# the system user brawl-sway (created when missing); run as anyone else, as that user.
# Usage in a scenario, after lib.sh:  . session.sh XWAYLAND  (on or off)

xwayland=${1:?usage: . session.sh on|off}
wayland_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    session_user=brawl-sway
    # Another test run may create the user at the same time.
    id -u "$session_user" >/dev/null 2>&1 \
        || useradd --system --no-create-home --home-dir /nonexistent \
                   --shell /usr/sbin/nologin "$session_user" 2>/dev/null \
        || id -u "$session_user" >/dev/null || fail "could not create the user $session_user"
    as_user=(setpriv --reuid="$session_user" --regid="$session_user" --init-groups)
    # The program runs as that user, who may not read the checkout (under /root, say): it
    # gets its own copy of LeakSanitizer's suppressions, which a sanitized build reads at exit.
    if [[ ${LSAN_OPTIONS:-} =~ (^|:)suppressions=([^:]+) ]]; then
        cp "${BASH_REMATCH[2]}" "$work/lsan.supp"
        export LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=${BASH_REMATCH[2]}/suppressions=$work/lsan.supp}
    fi
    chown -R "$session_user:" "$work"
fi
chmod 700 "$work"
runtime=$work/run
mkdir -p "$runtime"
[ ${#as_user[@]} -eq 0 ] || chown "$session_user:" "$runtime"
chmod 700 "$runtime"

# The session writes its displays to a file once it is up: the Wayland socket and, with
# XWayland on, the X display it offers.
cat >"$work/sway.conf" <<CONF
xwayland $([ "$xwayland" = on ] && echo enable || echo disable)
output HEADLESS-1 resolution 1280x1024 position 0 0
exec sh -c 'echo "\$WAYLAND_DISPLAY \${DISPLAY:-}" >$runtime/displays.new && mv $runtime/displays.new $runtime/displays'
CONF
session_env=(env -u DISPLAY -u WAYLAND_DISPLAY -u SWAYSOCK -u QT_QPA_PLATFORM
             HOME="$work" XDG_RUNTIME_DIR="$runtime")
WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    "${session_env[@]}" "${as_user[@]}" sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
sway_pid=$!
at_exit 'kill "$sway_pid" 2>/dev/null && wait "$sway_pid" 2>/dev/null'
failure_logs+=("$work/sway.log")

wait_until test -s "$runtime/displays" || fail "sway did not start"
read -r wayland_display x_display <"$runtime/displays"
sway_socket=$(echo "$runtime"/sway-ipc.*.sock)
[ "$xwayland" = off ] || [ -n "$x_display" ] || fail "sway offers no X display with XWayland on"
[ "$xwayland" = on ] || [ -z "$x_display" ] || fail "sway offers an X display with XWayland off"
session_env+=(WAYLAND_DISPLAY="$wayland_display" SWAYSOCK="$sway_socket")
[ -n "$x_display" ] && session_env+=(DISPLAY="$x_display")

# Runs $@ as a client of the session, as its user.
client() { "${session_env[@]}" "${as_user[@]}" "$@"; }
swaycmd() { client swaymsg "$@" >/dev/null; }

# The program's windows, one a line: ID X Y WIDTH HEIGHT SHELL FOCUSED TITLE.
windows() { client swaymsg -t get_tree | /usr/bin/python3 "$wayland_dir/windows.py" "$pid"; }

# Prints the id of the program's window of size $1 (WxH) and keeps its place in wx, wy and
# its shell in wshell; fails if there is none.
window_of_size() {
    local id x y w h shell focused title
    while read -r id x y w h shell focused title; do
        [ "${w}x$h" = "$1" ] && { wx=$x wy=$y wshell=$shell; echo "$id"; return 0; }
    done < <(windows)
    return 1
}
# Prints the id of the window titled with the application's name that is neither the battle
# window nor a box dismissed before: an open message box.
message_box() {
    local id x y w h shell focused title
    while read -r id x y w h shell focused title; do
        [ "$title" = brawlQuasar ] && [ "$id" != "$battle" ] || continue
        [[ $dismissed == *" $id "* ]] && continue
        echo "$id"
        return 0
    done < <(windows)
    return 1
}
# Whether window $1 is still on the screen.
visible() { windows | awk -v id="$1" '$1 == id { found = 1 } END { exit !found }'; }
# Whether window $1 has the keyboard.
focused() { windows | awk -v id="$1" '$1 == id && $7 == 1 { found = 1 } END { exit !found }'; }

screenshot() {
    client grim -t ppm "$work/screen.ppm" || fail "grim could not take a screenshot"
    if [ -n "${BRAWL_E2E_SCREENSHOTS:-}" ]; then
        shot=$((shot + 1))
        convert "$work/screen.ppm" "$BRAWL_E2E_SCREENSHOTS/$(printf '%02d' "$shot")-$1.png"
    fi
}

# Gives window $1 the keyboard.
focus() { swaycmd "[con_id=$1] focus"; wait_until focused "$1" || fail "window $1 took no focus"; }
# Types keys with wtype: its arguments, e.g. "a" or "-k KP_1". Each wtype brings a new
# virtual keyboard, and keys it sends at once are sometimes lost while sway hands its keymap
# on, so it waits 150 ms first.
type_keys() { client wtype -s 150 "$@"; }
# Gives the message box $1 the keyboard and types the key $2. wtype may lose a key while sway
# hands its keymap on; dismiss_message then types it again while the box stays open.
key_to_box() { swaycmd "[con_id=$1] focus" || true; type_keys -k "$2"; }
# The keyboard back to the battle window, unless the next tick has already opened "Game Over.",
# which then holds it (a slow build can take a second to get there).
keyboard_to_battle() {
    swaycmd "[con_id=$battle] focus" || true
    wait_until eval 'focused "$battle" || message_box >/dev/null' \
        || fail "the battle window took no focus after a message box"
}
# Asks window $1 to close, as its close box does.
close_window() { swaycmd "[con_id=$1] kill"; }

# Starts the program in the session, its process id in pid, and returns at once.
launch_program() {
    # Not through client(): a function run in the background is a subshell of its own, and
    # $! must be the program itself.
    "${session_env[@]}" "${as_user[@]}" "$app" "${app_args[@]}" 2>"$work/err" &
    pid=$!
}
# Starts the program in the session and waits for its splash window, whose id it keeps in
# splash.
start_program() {
    launch_program
    wait_until shown "$SplashSize" || fail "the splash window did not appear: $(windows)"
    splash=$(window_of_size "$SplashSize")
}
