# The part of session.sh that runs in the private D-Bus session: starts openbox,
# speech-dispatcher and Orca, waits for each, then runs the command. Sourced by session.sh.
out=$BRAWL_ORCA_OUT
. "$here/said.sh"
fail() { echo "session.sh: $*" >&2; exit 1; }

openbox --sm-disable --config-file /dev/null >"$out/openbox.log" 2>&1 &

# speech-dispatcher with a configuration of its own: espeak-ng, sound into ALSA's null device,
# a socket of this session only and no second one started on demand.
config=$XDG_CONFIG_HOME/speech-dispatcher
mkdir -p "$config" "$out/speechd" "$XDG_RUNTIME_DIR/speech-dispatcher"
ln -s /etc/speech-dispatcher/modules "$config/modules"
ln -s /etc/speech-dispatcher/clients "$config/clients"
{
    grep -vE '^\s*(#|$)|^\s*(LogDir|AudioOutputMethod|AudioALSADevice|DefaultModule|AddModule|DisableAutoSpawn)\b' \
        /etc/speech-dispatcher/speechd.conf || true
    echo "LogDir \"$out/speechd\""
    echo 'AudioOutputMethod "alsa"'
    echo 'AudioALSADevice "null"'
    echo 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"'
    echo 'DefaultModule espeak-ng'
    echo 'DefaultLanguage "en"'
    echo 'DisableAutoSpawn'
} >"$config/speechd.conf"
socket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
speech-dispatcher --run-single --timeout 0 --config-dir "$config" \
    --communication-method unix_socket --socket-path "$socket" \
    --pid-file "$XDG_RUNTIME_DIR/speech-dispatcher/pid" >"$out/speechd/stdout.log" 2>&1 &
export SPEECHD_ADDRESS=unix_socket:$socket

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
poll 100 wm_running || fail "openbox did not start"
poll 100 test -S "$socket" || fail "speech-dispatcher did not start (see $out/speechd)"

# Orca's settings: its own defaults, none of the user's.
export ORCA_PREFS_DIR=$XDG_DATA_HOME/orca
# Debian's own interpreter, which has Orca's modules.
/usr/bin/python3 "$here/orca_logged.py" >"$out/orca.log" 2>&1 &
orca_pid=$!
wait_said 300 "Screen reader on." >/dev/null || fail "Orca did not start (see $out/orca.log)"

status=0
"$@" || status=$?
# Orca acts on SIGTERM only seconds later; nothing of its shutdown is needed here.
kill -KILL "$orca_pid" 2>/dev/null || true
exit "$status"
