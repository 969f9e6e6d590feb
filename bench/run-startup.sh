#!/usr/bin/env bash
# Start-up of the game against its floor program on a private Xvfb display:
#   bench/run-startup.sh BUILD_DIR [PAIRS]
set -euo pipefail
build=${1:?build directory}
pairs=${2:-15}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb.sh"
start_private_xvfb
"$build/bench/startup_bench" "$build/quellow" Quellow "$build/bench/bare_qt" Bare "$pairs"
