#!/usr/bin/env bash
# Started where there is no display, the game says so in one line and ends with a failure status.
set -uo pipefail
output=$(cd "$(mktemp -d)" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
status=$?
lines=$(printf '%s\n' "$output" | wc -l)
if [ "$status" -eq 0 ] || [ "$lines" -ne 1 ] || ! grep -q "no display" <<<"$output"; then
    echo "FAIL: status $status, output:"
    printf '%s\n' "$output"
    exit 1
fi
echo "nodisplay: passed"
