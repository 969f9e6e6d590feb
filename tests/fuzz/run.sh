#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them for the given number of seconds in all: the
# score files for two thirds of it, then the word list for the rest. Exits non-zero when a
# target crashes or finds a file that reads back wrong; the input that did it is left in the
# build directory as fuzz-crash-* (score files) or words-crash-* (word list).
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
cmake --build "$build" -j "$(nproc)" --target score_files_fuzz word_list_fuzz

# The score files' reader is the older and larger target, and their bytes hold the scores.
words_seconds=$((seconds / 3 > 0 ? seconds / 3 : 1))
scores_seconds=$((seconds - words_seconds > 0 ? seconds - words_seconds : 1))

# New inputs go to a corpus of the build directory; the committed seeds are only read.
corpus="$build/fuzz-corpus"
mkdir -p "$corpus"
"$build/tests/fuzz/score_files_fuzz" -max_total_time="$scores_seconds" -max_len=32768 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz-" \
    "$corpus" "$here/corpus"
mkdir -p "$build/words-corpus"
# Up to a megabyte: a list whose line ends were lost is one line longer than a piece of the
# reading, and must take time in proportion to it.
"$build/tests/fuzz/word_list_fuzz" -max_total_time="$words_seconds" -max_len=1048576 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/words-" \
    "$build/words-corpus" "$here/words-corpus"
