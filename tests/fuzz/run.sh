#!/usr/bin/env bash
# Builds the score-file fuzz target with clang and runs it for the given number of seconds.
# Exits non-zero when the target crashes or finds a file that reads back wrong; the input that
# did it is left in the build directory as fuzz-crash-*.
#
#   tests/fuzz/run.sh SECONDS        build directory: $FUZZ_BUILD_DIR, else build-fuzz
set -euo pipefail

seconds=${1:?usage: tests/fuzz/run.sh SECONDS}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${FUZZ_BUILD_DIR:-build-fuzz}
# Absolute: the target works in a directory of its own, where relative corpus paths would miss.
mkdir -p "$build"
build=$(cd "$build" && pwd)
compiler=$(command -v clang++ || command -v clang++-14) || {
    echo "clang++ is missing (Debian packages clang and libclang-rt-14-dev)" >&2
    exit 1
}

(cd "$root" && cmake --preset fuzz -B "$build" -DCMAKE_CXX_COMPILER="$compiler" >/dev/null)
cmake --build "$build" -j "$(nproc)" --target score_files_fuzz

# New inputs go to a corpus of the build directory; the committed seeds are only read.
corpus="$build/fuzz-corpus"
mkdir -p "$corpus"
"$build/tests/fuzz/score_files_fuzz" -max_total_time="$seconds" -max_len=32768 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz-" \
    "$corpus" "$here/corpus"
