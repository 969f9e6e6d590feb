#!/usr/bin/env bash
# Installs the Debian package with apt as a player would, starts the installed game from its
# desktop entry's command under Xvfb with a fresh home, checks the first run's score files, and
# removes the package again. Needs root (CI runs as root).
set -euo pipefail
deb=$(readlink -f "$1")
home=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    pkill -f /usr/lib/wradolenka/quellow 2>/dev/null || true
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -q wradolenka >/dev/null 2>&1 || true
    rm -rf "$home"
}
trap cleanup EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >/dev/null
desktop-file-validate /usr/share/applications/pl.wradolenka.Wradolenka.desktop
appstreamcli validate --no-net /usr/share/metainfo/pl.wradolenka.Wradolenka.metainfo.xml >/dev/null
command=$(sed -n 's/^Exec=//p' /usr/share/applications/pl.wradolenka.Wradolenka.desktop)

Xvfb :139 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 0.5
(cd / && env -u XDG_DATA_HOME HOME="$home" DISPLAY=:139 $command >/dev/null 2>&1 &)
for _ in $(seq 1 100); do
    DISPLAY=:139 xdotool search --onlyvisible --name '^Quellow$' >/dev/null 2>&1 && break
    sleep 0.1
done
DISPLAY=:139 xdotool search --onlyvisible --name '^Quellow$' >/dev/null ||
    { echo "FAIL: the installed game showed no main menu"; exit 1; }
for name in High1.txt High2.txt High3.txt; do
    cmp -s "/usr/share/wradolenka/scores/$name" "$home/.local/share/wradolenka/$name" ||
        { echo "FAIL: $name not put in the player's folder"; exit 1; }
done
echo "deb: installed, started from its desktop entry, removed: passed"
