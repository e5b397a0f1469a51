#!/usr/bin/env bash
# Runs one command in a private, headless desktop with the Orca screen reader speaking, and
# keeps what Orca says, line by line, in a file the command can wait on.
#   session.sh [--out DIR] [--debug] -- COMMAND [ARG...]
# The desktop: Xvfb on a free display, a private D-Bus session (the AT-SPI bus starts in it on
# demand), openbox, speech-dispatcher with espeak-ng playing into ALSA's "null" device (with no
# sound output its modules fail and Orca falls silent after its first words), and Orca with its
# default settings in a fresh HOME. COMMAND runs
# once Orca has said "Screen reader on."; its status is the script's. COMMAND gets DISPLAY,
# the session's D-Bus, ORCA_SPEECH_LOG and the helpers of said.sh (source it). Every process
# started here carries BRAWL_ORCA_SESSION in its environment and is ended at the end (the
# services D-Bus starts are no children of the script).
# --out DIR keeps the logs there (speech.log, Orca's output, and with --debug Orca's debug log).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = --inside ]; then
    shift
    . "$here/inside.sh"
    exit
fi

out=
debug=
while [ $# -gt 0 ]; do
    case $1 in
        --out) out=$2; shift 2 ;;
        --debug) debug=1; shift ;;
        --) shift; break ;;
        *) echo "session.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: session.sh [--out DIR] [--debug] -- COMMAND" >&2; exit 2; }

run=$(mktemp -d "${TMPDIR:-/tmp}/brawl-orca.XXXXXX")
chmod 700 "$run"
[ -n "$out" ] || out=$run/out
mkdir -p "$out"
out=$(cd "$out" && pwd)
: >"$out/speech.log"

export BRAWL_ORCA_SESSION=$run
export HOME=$run/home XDG_CONFIG_HOME=$run/home/.config XDG_DATA_HOME=$run/home/.local/share
export XDG_CACHE_HOME=$run/home/.cache XDG_RUNTIME_DIR=$run/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export LANG=C.UTF-8 LANGUAGE= LC_ALL=
export ORCA_SPEECH_LOG=$out/speech.log BRAWL_ORCA_OUT=$out
[ -z "$debug" ] || export ORCA_DEBUG_LOG=$out/orca-debug.log
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY SESSION_MANAGER SPEECHD_ADDRESS
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY NO_AT_BRIDGE GTK_MODULES QT_QPA_PLATFORM

# Sends signal $1 to every process of this session; fails when there is none. One grep over
# all of /proc: a process per pid is slow.
signal_session() {
    local pids
    pids=$(grep -lsxzF "BRAWL_ORCA_SESSION=$run" /proc/[0-9]*/environ 2>/dev/null \
        | sed -n 's#^/proc/\([0-9]*\)/environ$#\1#p') || true
    [ -n "$pids" ] || return 1
    # shellcheck disable=SC2086
    kill "-$1" $pids 2>/dev/null || true
}
cleanup() {
    # The scan's own grep must not carry the mark, or it would find itself.
    export -n BRAWL_ORCA_SESSION
    signal_session TERM || true
    for _ in $(seq 50); do
        signal_session 0 || break
        sleep 0.1
    done
    signal_session KILL || true
    rm -rf "$run/home" "$run/runtime" "$run/displayfd"
    [ "$out" = "$run/out" ] && rm -rf "$run" || rmdir "$run" 2>/dev/null || true
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients.
mkfifo "$run/displayfd"
Xvfb -displayfd 4 -noreset -nolisten tcp -screen 0 1280x1024x24 4>"$run/displayfd" \
    >"$out/xvfb.log" 2>&1 &
display=
read -r -t 30 display <"$run/displayfd" || true
[ -n "$display" ] || { echo "session.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display

dbus-run-session -- "$here/session.sh" --inside "$@"
