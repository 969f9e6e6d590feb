#!/usr/bin/env bash
# Builds the Debian package: scripts/package.sh prints the path of the .deb it made.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"

build=${BUILD_DIR:-$top/build/package}
cd "$top"
# The same sources give the same bytes: every time in the package (the files' dates in its
# archives, the game's built-in resources) is the time of the last commit unless the caller
# chose one.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct) && [ -n "$SOURCE_DATE_EPOCH" ] ||
        { echo "no commit to take the time from: set SOURCE_DATE_EPOCH to the time of these sources" >&2; exit 1; }
fi
export SOURCE_DATE_EPOCH
cmake --preset release -B "$build" -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" -j "$(nproc)" >&2
(cd "$build" && cpack -G DEB >&2)
ls "$build"/wradolenka_*.deb
