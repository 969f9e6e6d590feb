#!/usr/bin/env bash
# Key presses and clicks to the painted screen on a private Xvfb display:
#   bench/run-input.sh BUILD_DIR [PRESSES]
set -euo pipefail
build=${1:?build directory}
presses=${2:-100}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb.sh"
start_private_xvfb
"$build/bench/input_bench" "$build/quellow" "$presses"
