#!/usr/bin/env bash
# Every benchmark once and briefly, so that they keep building and running; the numbers of so
# short a run on a shared machine mean nothing.  bench/ci.sh BUILD_DIR
set -euo pipefail
build=${1:?build directory}
here=$(cd "$(dirname "$0")" && pwd)
"$build/bench/game_bench" --benchmark_min_time=0.01
"$build/bench/scores_bench" --benchmark_min_time=0.01
"$build/bench/word_list_bench" --benchmark_min_time=0.01
"$here/dictionary_memory.sh" "$build"
"$here/run-on-screen.sh" "$build" startup 1
"$here/run-on-screen.sh" "$build" input 5
