# Starts Xvfb on the first free display, with a private runtime directory, and removes both (the
# server by its process id) when the script exits.
start_private_xvfb() {
    local display tries
    BENCH_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR=$BENCH_RUNTIME_DIR
    BENCH_XVFB_PID=
    trap 'stop_private_xvfb' EXIT
    for display in $(seq 150 199); do
        [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] && continue
        # -noreset: a server that resets when its last client leaves drops one that connects
        # meanwhile, and each benchmark run starts a new client.
        Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
        BENCH_XVFB_PID=$!
        for tries in $(seq 50); do
            [ -e "/tmp/.X11-unix/X$display" ] && break
            sleep 0.1
        done
        if kill -0 "$BENCH_XVFB_PID" 2>/dev/null; then
            export DISPLAY=":$display"
            return 0
        fi
        BENCH_XVFB_PID=
    done
    echo "no free display" >&2
    return 1
}

stop_private_xvfb() {
    if [ -n "$BENCH_XVFB_PID" ]; then
        kill "$BENCH_XVFB_PID" 2>/dev/null || true
        wait "$BENCH_XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$BENCH_RUNTIME_DIR"
}
