#!/usr/bin/env bash
# Runs a command (the test suite, say) and fails when a process it started is still running
# once it has ended. Its processes are told apart from everything that ran before or beside it
# by a mark in their environment, which every process it starts inherits, daemons included.
# The processes it left are named and then ended, by their process ids.
#   tests/leftovers.sh COMMAND [ARGUMENT...]
set -euo pipefail
mark="WRADOLENKA_TEST_RUN=$$-$RANDOM-$(date +%s%N)"
before=$(ps -e -o pid= | tr -d ' ' | sort)
status=0
env "$mark" "$@" || status=$?

# Marked processes that were not running before; some are a moment away from their end.
left_running() {
    local environ pid
    for environ in $(grep -lxzF "$mark" /proc/[0-9]*/environ 2>/dev/null); do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        grep -qxF "$pid" <<<"$before" && continue
        grep -q '^State:[[:space:]]*Z' "/proc/$pid/status" 2>/dev/null && continue
        echo "$pid"
    done
}
for _ in $(seq 1 25); do
    left=$(left_running)
    [ -z "$left" ] && exit "$status"
    sleep 0.2
done
echo "FAIL: processes started by \"$*\" still run after it:" >&2
for pid in $left; do
    ps -o pid=,args= -p "$pid" >&2 || true
done
for pid in $left; do
    kill "$pid" 2>/dev/null || true
done
exit 1
