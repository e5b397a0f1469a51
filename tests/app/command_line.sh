#!/usr/bin/env bash
# The command line a player meets in a terminal, with no display at all (as over ssh):
# --help and --version answer with status 0; an unknown option or computer level says so with
# status 2; started with no display, or with one that does not answer, the program says so in
# one line of its own and ends with status 1 instead of the toolkit's abort.
# Usage: command_line.sh PROGRAM
set -euo pipefail
app=${1:?usage: command_line.sh PROGRAM}
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
fail() { printf 'FAIL: %s\n--- output:\n' "$*" >&2; cat "$out" "$err" >&2; exit 1; }

# Runs the program with no display and the arguments $2...; $1 is the status it must end with.
expect() {
    local want=$1 status=0
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$out" 2>"$err" || status=$?
    [ "$status" -eq "$want" ] || fail "'${*}' ended with status $status, not $want"
}
lines() { wc -l <"$1"; }

expect 0 "$app" --help
grep -q '^Usage: brawlquasar \[--no-keypad\]' "$out" || fail "--help printed no usage"
for option in --no-keypad --computer --version; do
    grep -q -- "$option" "$out" || fail "--help leaves $option out"
done
[ ! -s "$err" ] || fail "--help wrote to standard error"

expect 0 "$app" --version
[ "$(cat "$out")" = "brawlQuasar @PROJECT_VERSION@" ] || fail "--version printed '$(cat "$out")'"

expect 2 "$app" --bogus
grep -q "^brawlquasar: unknown option '--bogus'" "$err" || fail "an unknown option was not named"
expect 2 "$app" --computer=expert
grep -q "^brawlquasar: unknown computer level 'expert' (choose easy, normal or hard)" "$err" \
    || fail "an unknown computer level was not named"

expect 1 "$app"
[ "$(lines "$err")" -eq 1 ] && grep -q '^brawlquasar: no graphical display found' "$err" \
    || fail "with no display the program did not say so in one line"
expect 1 "$app" --no-keypad
grep -q '^brawlquasar: no graphical display found' "$err" || fail "--no-keypad with no display"

# A display that is given but does not answer: an X display number nobody serves, and a
# Wayland socket that does not exist.
free_x=$(for n in $(seq 90 199); do [ -e "/tmp/.X11-unix/X$n" ] || { echo "$n"; break; }; done)
for display in "DISPLAY=:$free_x" "WAYLAND_DISPLAY=brawl-none XDG_RUNTIME_DIR=$(dirname "$out")"; do
    # shellcheck disable=SC2086
    expect 1 env $display "$app"
    [ "$(lines "$err")" -eq 1 ] && grep -q '^brawlquasar: could not open a window' "$err" \
        || fail "with $display the program did not say so in one line"
    ! grep -qi reinstall "$err" || fail "with $display the toolkit's advice came through"
done
echo "PASS"
