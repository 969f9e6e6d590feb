#!/usr/bin/env bash
# Builds the Debian package from the source package in debian/, as a distribution's packager
# does (dpkg-buildpackage, unsigned, the unit suites run in the build), from a copy of the
# sources in the build directory (BUILD_DIR, build/package by default): in a git checkout the
# last commit, otherwise the working tree. Prints only the path of the .deb it made; everything
# else goes to standard error. The .changes beside it lists the source package and the binary
# package, for lintian.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"

build=${BUILD_DIR:-$top/build/package}
mkdir -p "$build"
build=$(cd "$build" && pwd)
source=$build/wradolenka
rm -rf "$source" "$build"/wradolenka_* "$build"/wradolenka-dbgsym_*
mkdir "$source"
if git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    [ -z "$(git -C "$top" status --porcelain --untracked-files=no)" ] ||
        echo "package.sh: the package is built from the last commit; uncommitted changes are not in it" >&2
    git -C "$top" archive --format=tar HEAD | tar -x -C "$source"
else
    tar -C "$top" --exclude=./build --exclude="./${build#"$top"/}" -cf - . | tar -x -C "$source"
fi
# Every time in the package (the files' dates in its archives, the game's built-in resources)
# is that of the last entry in debian/changelog, as dpkg-buildpackage takes it, unless the
# caller set SOURCE_DATE_EPOCH: the same sources give the same bytes.
(cd "$source" && dpkg-buildpackage -us -uc --jobs-try=auto) >&2
ls "$build/wradolenka_"*"_$(dpkg --print-architecture).deb"
