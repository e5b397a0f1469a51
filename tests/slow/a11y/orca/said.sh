# What Orca said, for tests inside session.sh: its speech log has one line per utterance,
# "HH:MM:SS.mmm SPEECH OUTPUT: 'text'". Sourced.

. "$(dirname "${BASH_SOURCE[0]}")/../../poll.sh"

# The number of utterances so far: said_since and wait_said look only after such a mark.
speech_mark() { wc -l <"$ORCA_SPEECH_LOG"; }

# Prints the utterances after mark $1, one a line, as Orca said them: runs of blanks made one
# and a trailing period (which Orca adds) dropped.
said_since() {
    tail -n +"$(($1 + 1))" "$ORCA_SPEECH_LOG" \
        | sed -n "s/^[^ ]* SPEECH OUTPUT: '\(.*\)'$/\1/p" \
        | sed 's/  */ /g; s/ *$//; s/\.$//'
}

# $1 as said_since prints what Orca said: runs of blanks made one, a trailing period dropped.
as_said() { sed 's/  */ /g; s/\.$//' <<<"$1"; }

# Whether Orca said an utterance containing $2 (a fixed string, compared as said_since prints
# it) after mark $1.
said_after() {
    local text
    text=$(as_said "$2")
    said_since "$1" | grep -qF -- "$text"
}

# Waits, at most $1 tries of 0.1 s, until Orca has said $2 after mark ${3:-0}.
wait_said() { poll "$1" said_after "${3:-0}" "$2"; }

# Prints each utterance since mark ${1:-0} that repeats the one before it, or that says one
# phrase twice over ('Fight history Fight history'); nothing when there is none.
said_twice() {
    said_since "${1:-0}" | awk '
        $0 == previous { print "twice in a row: " $0 }
        {
            words = split($0, word, " ")
            if (words >= 2 && words % 2 == 0) {
                first = ""; second = ""
                for (i = 1; i <= words / 2; ++i) {
                    first = first " " word[i]
                    second = second " " word[i + words / 2]
                }
                if (first == second)
                    print "one phrase twice: " $0
            }
            previous = $0
        }'
}

# What Orca said after mark $1, as one text.
said_text() { said_since "$1" | tr '\n' ' '; }
# Orca said each of $2, $3, ... once after mark $1, in that order (within an utterance or in
# separate ones); otherwise fails with the reason, by the fail of the script that sources this.
said_once_in_order() {
    local text at last=-1 rest
    text=$(said_text "$1")
    shift
    for phrase in "$@"; do
        phrase=$(as_said "$phrase")
        rest=${text#*"$phrase"}
        [ "$rest" != "$text" ] || fail "Orca did not say \"$phrase\""
        [ "${rest#*"$phrase"}" = "$rest" ] || fail "Orca said \"$phrase\" more than once"
        at=$((${#text} - ${#rest}))
        [ "$at" -gt "$last" ] || fail "Orca said \"$phrase\" too early"
        last=$at
    done
}

# The scenarios' steps, with `mark` the last mark and `fail` the scenario's own:
# waits until Orca has said $1 since the mark, and quotes it in the log;
expect() {
    wait_said 100 "$1" "$mark" || fail "Orca did not say \"$1\""
    printf 'Orca said: %s\n' "$1"
}
# presses the keys $@ in the window with the keyboard, after a new mark.
keys() {
    mark=$(speech_mark)
    xdotool key --delay 100 "$@"
}
