#!/usr/bin/env bash
# Runs the speed benchmarks on a fresh Xvfb display (24-bit, no window manager), under a D-Bus
# session bus of their own, as programs on a desktop run:
#   bench/speed.sh DRIVER GAME MINIMAL SPLASH ONE_LABEL
#                                       20 runs of the game and its three floors in rotating
#                                       order, then a 60-tick clock run
#   bench/speed.sh --starts DRIVER GAME MINIMAL SPLASH ONE_LABEL
#                                       start-up alone: 100 starts of the game and each floor
#   bench/speed.sh --whole-fight DRIVER GAME    the clock over a whole five-minute fight
#   bench/speed.sh --smoke DRIVER GAME MINIMAL SPLASH ONE_LABEL
#                                       one run each and a 3-tick clock run (CTest)
#   bench/speed.sh --against LEVEL DRIVER GAME  a 60-tick clock run against the computer
set -euo pipefail
mode=full
level=
case "${1:-}" in
    --smoke | --whole-fight | --starts) mode=${1#--}; shift ;;
    --against) mode=against level=${2:?usage: $0 --against LEVEL DRIVER GAME}; shift 2 ;;
esac
[ $# -ge 2 ] || {
    echo "usage: $0 [--smoke|--starts|--whole-fight] DRIVER GAME [MINIMAL SPLASH ONE_LABEL]" >&2
    exit 2
}
driver=$1 game=$2
floors=("${@:3}")
if [[ $mode == full || $mode == smoke || $mode == starts ]] && [ ${#floors[@]} -ne 3 ]; then
    echo "$0: give the three floors: MINIMAL SPLASH ONE_LABEL" >&2
    exit 2
fi

# Qt wants a private runtime folder; the programs must not inherit a scale from the caller.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM QT_FONT_DPI

# -noreset: the server stays as it was between the programs the driver starts. Without a
# session bus each Qt program would first start a bus of its own (dbus-launch --autolaunch),
# which no desktop makes it do.
xvfb=(xvfb-run -a -s "-noreset -screen 0 1280x1024x24" dbus-run-session --)
case $mode in
    full)
        "${xvfb[@]}" "$driver" runs "$game" "${floors[@]}" 20
        "${xvfb[@]}" "$driver" clock "$game" 60 ;;
    starts)
        "${xvfb[@]}" "$driver" starts "$game" "${floors[0]}" "${floors[1]}" 100 ;;
    whole-fight)
        "${xvfb[@]}" "$driver" clock "$game" 300 ;;
    against)
        "${xvfb[@]}" "$driver" clock "$game" 60 "$level" ;;
    smoke)
        "${xvfb[@]}" "$driver" runs "$game" "${floors[@]}" 1
        "${xvfb[@]}" "$driver" clock "$game" 3 ;;
esac
