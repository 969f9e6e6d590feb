# Starts Xvfb on a free display, with a private runtime directory, and removes both (the server
# by its process id) when the script exits.
source "$(dirname "${BASH_SOURCE[0]}")/../tests/display.sh"

start_private_xvfb() {
    BENCH_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR=$BENCH_RUNTIME_DIR
    trap 'stop_private_xvfb' EXIT
    display_start
}

stop_private_xvfb() {
    display_stop
    rm -rf "$BENCH_RUNTIME_DIR"
}
