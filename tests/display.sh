# A private X display for the end-to-end tests, the installed-package test and the benchmarks.
# Source it, then:
#
#   display_start        start Xvfb on a free display, export DISPLAY, keep its process id in
#                        DISPLAY_XVFB_PID; fails when no server could be started
#   display_stop         end that server (by its process id) and wait for it
#   display_unused       print a display name (":N") that no server answers on
#
# Numbers are drawn at random from a range of their own: a number free in this machine's /tmp
# may still be held by a server of another test run that shares the machine's sockets, and two
# runs that looked for the first free number together would both take it.

DISPLAY_XVFB_PID=

# display_number_free N: no lock or socket of a server on display N is in sight.
display_number_free() {
    [ ! -e "/tmp/.X11-unix/X$1" ] && [ ! -e "/tmp/.X$1-lock" ]
}

display_start() {
    local number attempt
    for attempt in $(seq 1 20); do
        number=$((300 + RANDOM % 600))
        display_number_free "$number" || continue
        # -noreset: by default the server resets when its last client (the readiness probe
        # below, or a program that just ended) leaves, and drops a client that connects meanwhile.
        Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
        DISPLAY_XVFB_PID=$!
        export DISPLAY=":$number"
        for _ in $(seq 1 100); do
            # Our own server: still running once it answers. A server of someone else's on the
            # same number makes ours give up, so an answer alone is not enough.
            if xdotool getmouselocation >/dev/null 2>&1 && kill -0 "$DISPLAY_XVFB_PID" 2>/dev/null; then
                return 0
            fi
            kill -0 "$DISPLAY_XVFB_PID" 2>/dev/null || break
            sleep 0.05
        done
        display_stop
    done
    echo "could not start Xvfb" >&2
    return 1
}

display_stop() {
    if [ -n "$DISPLAY_XVFB_PID" ]; then
        # Gone before the next run may be given the same display number.
        kill "$DISPLAY_XVFB_PID" 2>/dev/null || true
        wait "$DISPLAY_XVFB_PID" 2>/dev/null || true
        DISPLAY_XVFB_PID=
    fi
}

display_unused() {
    local number attempt
    for attempt in $(seq 1 20); do
        number=$((300 + RANDOM % 600))
        display_number_free "$number" || continue
        DISPLAY=":$number" xdotool getmouselocation >/dev/null 2>&1 && continue
        echo ":$number"
        return 0
    done
    echo "no unused display number" >&2
    return 1
}
