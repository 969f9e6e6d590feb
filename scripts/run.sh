#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}"

build=${BUILD_DIR:-$top/build/release}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DWRADOLENKA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target quellow wradolenka-message
# The build tree's own launcher: the player's score folder, the game just built.
exec "$build/wradolenka" "$@"
