#!/usr/bin/env bash
# The C++ sources in the repository's style (.clang-format at the top).
#   scripts/format.sh            rewrites the sources that are out of style
#   scripts/format.sh --check    changes nothing; names each place out of style and fails if any
# One version of clang-format, since another version lays the same code out differently.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/packages.sh"
ensure_packages "${FORMAT_PACKAGES[@]}"

mode=(-i)
case ${1:-} in
"") ;;
--check) mode=(--dry-run --Werror) ;;
*) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac

cd "$top"
# The files under version control, so that build trees and scratch copies are left alone.
mapfile -d '' sources < <(git ls-files -z -- '*.cpp' '*.h')
[ ${#sources[@]} -gt 0 ] || { echo "no C++ sources under version control in $top" >&2; exit 1; }
if ! clang-format-14 --style=file "${mode[@]}" -- "${sources[@]}"; then
    echo "out of style: run scripts/format.sh" >&2
    exit 1
fi
