# Waiting for a condition, for the scenarios' shell helpers. Sourced.

# Runs the command $2... every 0.1 s until it succeeds, at most $1 times.
poll() {
    local times=$1
    shift
    for _ in $(seq "$times"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
