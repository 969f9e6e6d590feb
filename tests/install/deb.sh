#!/usr/bin/env bash
# The Debian package as a packager and a player meet it: lintian finds nothing to report (on the
# .changes beside the .deb when there is one: the source package as well); apt installs it; the
# game is among the games with its manual pages and a hardened program; the package's own
# autopkgtest (debian/tests) plays the installed game as an unprivileged user with a fresh home;
# a score folder it cannot make is shown in a window. Afterwards it removes what it installed,
# and only that. Needs root (CI runs as root).
#   tests/install/deb.sh PACKAGE.deb
set -euo pipefail
if [ $# -ne 1 ] || [ ! -f "$1" ] || [[ $1 != *.deb ]]; then
    echo "usage: tests/install/deb.sh PACKAGE.deb (given $# argument(s): $(printf '[%s] ' "$@"))" >&2
    exit 2
fi
deb=$(readlink -f "$1")
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
game= added=
source "$(dirname "$0")/../display.sh"
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
    display_stop
    if [ -n "$added" ]; then
        # shellcheck disable=SC2086 # one package name a word
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -q $added >/dev/null 2>&1 ||
            echo "could not remove what this test installed: $added" >&2
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

changes=${deb%.deb}.changes
[ -f "$changes" ] || changes=$deb
lintian --pedantic -I --fail-on error,warning,info,pedantic "$changes" ||
    fail "lintian --pedantic -I reports $(basename "$changes")"
# Qt's Wayland platform lets a Wayland session run the game natively.
dpkg-deb -f "$deb" Recommends | grep -qw qt6-wayland || fail "the package does not recommend qt6-wayland"

if [ "$(dpkg-query -W -f='${Status}' wradolenka 2>/dev/null)" = "install ok installed" ]; then
    fail "wradolenka is installed on this machine already; this test installs and removes it, so it runs only where it is not"
fi
installed() { dpkg-query -W -f='${Package}:${Architecture} ${Status}\n' | awk '$NF == "installed" {print $1}' | sort; }
installed > "$work/before"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >/dev/null 2>&1 || fail "apt could not install $deb"
installed > "$work/after"
added=$(comm -13 "$work/before" "$work/after" | tr '\n' ' ')

# Where Debian keeps a game and its documents.
[ -x /usr/games/wradolenka ] || fail "no game in /usr/games"
[ ! -e /usr/bin/wradolenka ] || fail "a game left in /usr/bin"
[ ! -e /usr/libexec/wradolenka ] || fail "programs left in /usr/libexec/wradolenka"
for page in /usr/share/man/man6/wradolenka.6.gz /usr/share/man/pl/man6/wradolenka.6.gz; do
    [ -f "$page" ] || fail "no manual page $page"
    warnings=$(zcat "$page" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l - 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
    text=$(zcat "$page" | LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l - 2>/dev/null)
    grep -q '\.local/share/wradolenka' <<<"$text" || fail "$page does not say where the scores live"
done
for file in copyright changelog.gz; do
    [ -s "/usr/share/doc/wradolenka/$file" ] || fail "no /usr/share/doc/wradolenka/$file"
done

# The hardening Debian builds with, and no run path that could load a library from the folder
# the game runs in.
for program in /usr/games/wradolenka; do
    header=$(readelf -hW "$program") && segments=$(readelf -lW "$program") &&
        dynamic=$(readelf -dW "$program") && symbols=$(readelf --dyn-syms -W "$program") ||
        fail "readelf cannot read $program"
    grep -q 'Type: *DYN' <<<"$header" || fail "$program is not position-independent"
    grep -q GNU_RELRO <<<"$segments" || fail "$program has no read-only relocations"
    grep -Eq 'BIND_NOW|Flags: .*\bNOW\b' <<<"$dynamic" || fail "$program is not bound at load time"
    ! grep -Eq 'RPATH|RUNPATH' <<<"$dynamic" || fail "$program carries a run path"
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "$program has no stack protector"
    # The names and versions of the compilers are of no use in an installed program; Debian
    # strips them out.
    ! readelf -SW "$program" | grep -q '\.comment' || fail "$program has a .comment section"
    # A function that may be called indirectly starts with an ENDBR64 when built with
    # -fcf-protection; GCC's start files bring two of their own. The start files of Debian 12's
    # C library have none, so there the program is not marked as protected, but its own code is.
    if [ "$(dpkg --print-architecture)" = amd64 ]; then
        [ "$(objdump -d --section=.text "$program" | grep -c endbr64)" -gt 2 ] ||
            fail "$program was built without control-flow protection"
    fi
done
grep -q '__[a-z0-9_]*_chk@' <<<"$(readelf --dyn-syms -W /usr/games/wradolenka)" ||
    fail "the program calls no fortified functions"

desktop-file-validate /usr/share/applications/pl.wradolenka.Wradolenka.desktop
report=$(appstreamcli validate --no-net --pedantic /usr/share/metainfo/pl.wradolenka.Wradolenka.metainfo.xml) ||
    fail "the metainfo is not valid: $report"
# The one note the README explains: the id keeps the capitals that players' menus and software
# centres know it by.
notes=$(grep -E '^[EWIP]:' <<<"$report" | grep -v ': cid-contains-uppercase-letter ' || true)
[ -z "$notes" ] || fail "appstreamcli validate --pedantic: $notes"
command=$(sed -n 's/^Exec=//p' /usr/share/applications/pl.wradolenka.Wradolenka.desktop)

# A display of its own.
display_start || fail "Xvfb did not start"
display=$DISPLAY
# The environment of a desktop session started from a menu: no terminal, the games on the PATH.
# No session bus: without an address, the game's first use of the bus would start one through
# the X display, and that one outlives the test.
session=(env -C / -i HOME="$work/home" DISPLAY="$display" DBUS_SESSION_BUS_ADDRESS=disabled:
         PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games)
mkdir "$work/home"
window() { DISPLAY="$display" xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1; }
wait_for_window() {
    local id
    for _ in $(seq 1 300); do
        id=$(window "$@") && [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# The desktop entry starts the game on the PATH, which the autopkgtest starts and plays.
[ "$command" = wradolenka ] || fail "the desktop entry runs '$command', not the game on the PATH"
bash "$top/debian/tests/installed-game" || fail "the autopkgtest of the installed game failed"

# A score folder that cannot be made: the player started the game from a menu, so the reason
# must be on the screen.
: > "$work/not-a-folder"
# shellcheck disable=SC2086
"${session[@]}" XDG_DATA_HOME="$work/not-a-folder" $command >/dev/null 2>&1 &
game=$!
message=$(wait_for_window --name '^Wradolenka$') || fail "no message about a score folder it cannot make"
DISPLAY="$display" xdotool windowfocus --sync "$message" key Return
status=0
wait "$game" || status=$?
game=
[ "$status" -ne 0 ] || fail "the game reported success without a score folder"

echo "deb: lintian clean, installed, hardened, played, removed: passed"
