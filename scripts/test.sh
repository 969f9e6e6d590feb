#!/usr/bin/env bash
# Installs what is missing, builds the game with its tests and runs them all.
#   scripts/test.sh               the suite
#   scripts/test.sh --sanitize    the suite under AddressSanitizer and UndefinedBehaviorSanitizer
# Extra arguments after these go to ctest (for example -R StrToInt).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

preset=tests
build=${BUILD_DIR:-$top/build/tests}
if [ "${1:-}" = "--sanitize" ]; then
    shift
    preset=sanitize
    build=${BUILD_DIR:-$top/build/sanitize}
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/tests/lsan.supp:print_suppressions=0}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi

cd "$top"
cmake --preset "$preset" -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)"
cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
