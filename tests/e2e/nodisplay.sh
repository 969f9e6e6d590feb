#!/usr/bin/env bash
# Start-up failures end with a failure status and say why: the hint about DISPLAY only where
# there is no display at all, Qt's own reason where there is one that cannot be used.
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# run_case NAME MUST_MATCH MUST_NOT_MATCH ENV...
run_case() {
    local name=$1 want=$2 unwanted=$3 output status lines
    shift 3
    output=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1)
    status=$?
    lines=$(printf '%s\n' "$output" | wc -l)
    if [ "$status" -eq 0 ] || ! grep -q -- "$want" <<<"$output" ||
        { [ -n "$unwanted" ] && grep -q -- "$unwanted" <<<"$output"; } ||
        { [ "$name" = "no display" ] && [ "$lines" -ne 1 ]; }; then
        echo "FAIL: $name: status $status, output:"
        printf '%s\n' "$output"
        failed=1
    fi
}

program=$1
source "$(dirname "$0")/../display.sh"
free_display=$(display_unused) || exit 1

run_case "no display" "no display" ""
run_case "refused display" "could not connect to display" "is DISPLAY" DISPLAY="$free_display"
run_case "missing platform plugin" "nosuchplatform" "is DISPLAY" QT_QPA_PLATFORM=nosuchplatform
[ "$failed" -eq 0 ] || exit 1
echo "nodisplay: passed"
