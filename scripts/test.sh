#!/usr/bin/env bash
# Installs what is missing, builds the game with its tests and runs them all.
#   scripts/test.sh               the suite
#   scripts/test.sh --sanitize    the suite under AddressSanitizer and UndefinedBehaviorSanitizer
# Extra arguments after these go to ctest (for example -R StrToInt).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

build=${BUILD_DIR:-$top/build/tests}
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
    shift
    build=${BUILD_DIR:-$top/build/sanitize}
    options=(-DCMAKE_BUILD_TYPE=Debug -DWRADOLENKA_SANITIZE=ON -DWRADOLENKA_BUILD_BENCH=OFF)
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/tests/lsan.supp:print_suppressions=0}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi

cmake -S "$top" -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build"
cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
