#!/usr/bin/env bash
# Runs gtest tests as an unprivileged user: the tests of read-only files and folders, which the
# superuser would write anyway. As root (as CI runs), the test program is copied into a scratch
# folder that the user "nobody" owns and runs there as nobody, and every test it selects must
# run rather than skip; as anyone else the suites run those tests themselves, and this skips
# (exit 77).
#   tests/unprivileged.sh PROGRAM --gtest_filter=PATTERN
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: not root; the suites run these tests as $(id -un) themselves"
    exit 77
fi
program=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The build folder and the sources may lie where nobody cannot reach (under root's home, say).
cp "$program" "$scratch/"
if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]*) ]]; then
    cp "${BASH_REMATCH[1]}" "$scratch/lsan.supp"
    LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/$scratch/lsan.supp}
fi
chown -R nobody:nogroup "$scratch"
cd "$scratch"
status=0
env HOME="$scratch" TMPDIR="$scratch" XDG_RUNTIME_DIR="$scratch" \
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
    "$scratch/$(basename "$program")" "$@" | tee "$scratch/output" || status=$?
[ "$status" -eq 0 ] || exit "$status"
grep -q '^\[  PASSED  \] [1-9]' "$scratch/output" || { echo "FAIL: no test ran"; exit 1; }
if grep -q '^\[  SKIPPED \]' "$scratch/output"; then
    echo "FAIL: a test skipped as an unprivileged user"
    exit 1
fi
