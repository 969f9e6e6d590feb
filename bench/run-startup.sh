#!/usr/bin/env bash
# Start-up benchmark on a private Xvfb display: bench/run-startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build directory}
runs=${2:-15}
for display in $(seq 150 199); do
    [ -e "/tmp/.X11-unix/X$display" ] && continue
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true' EXIT
    sleep 0.5
    DISPLAY=":$display" "$build/bench/startup_bench" "$build/quellow" "$build/bench/bare_qt" "$runs"
    exit $?
done
echo "no free display" >&2
exit 1
