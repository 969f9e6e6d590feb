#!/usr/bin/env bash
# The benchmarks that watch the screen, on a private Xvfb display:
#   bench/run-on-screen.sh BUILD_DIR startup [PAIRS]     start-up against its floor program
#   bench/run-on-screen.sh BUILD_DIR input [PRESSES]     key presses and clicks to the screen
set -euo pipefail
build=${1:?build directory}
which=${2:?startup or input}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb.sh"
case $which in
startup) command=("$build/bench/startup_bench" "$build/wradolenka" Quellow "$build/bench/bare_qt" Bare
                  "${3:-15}") ;;
input) command=("$build/bench/input_bench" "$build/wradolenka" "${3:-100}") ;;
*) echo "no benchmark $which" >&2; exit 2 ;;
esac
start_private_xvfb
"${command[@]}"
