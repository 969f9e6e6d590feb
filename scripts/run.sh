#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}"

build=${BUILD_DIR:-$top/build/release}
cd "$top"
cmake --preset release -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target quellow wradolenka-message
# The build tree's own launcher: the player's score folder, the game just built.
exec "$build/wradolenka" "$@"
