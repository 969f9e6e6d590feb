#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}"

build=${BUILD_DIR:-$top/build/release}
cd "$top"
cmake --preset release -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target wradolenka
# From the top of the clone, which holds no score table: the game keeps its scores in the
# player's own folder, as the installed one does.
exec "$build/wradolenka" "$@"
