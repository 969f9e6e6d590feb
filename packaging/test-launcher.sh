#!/usr/bin/env bash
# The launcher's first run: it makes the player's data folder, puts the initial score files in it,
# starts the game there, and on later runs never touches files that exist.
set -euo pipefail
launcher=$1
share=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
fake=$home/fake-game
# A stand-in for the game that records where it was started.
printf '#!/bin/sh\npwd > "%s/started-in"\n' "$home" > "$fake"
chmod +x "$fake"

run() { env -u XDG_DATA_HOME HOME="$home" WRADOLENKA_PROGRAM="$fake" WRADOLENKA_SHARE="$share" bash "$launcher"; }

run
data=$home/.local/share/wradolenka
[ "$(cat "$home/started-in")" = "$data" ] || { echo "FAIL: started in $(cat "$home/started-in")"; exit 1; }
for name in High1.txt High2.txt High3.txt; do
    cmp -s "$share/scores/$name" "$data/$name" || { echo "FAIL: $name not put in place"; exit 1; }
done

printf 'saved score' > "$data/High2.txt"
rm "$data/High3.txt"
run
[ "$(cat "$data/High2.txt")" = "saved score" ] || { echo "FAIL: an existing score file was replaced"; exit 1; }
cmp -s "$share/scores/High3.txt" "$data/High3.txt" || { echo "FAIL: a missing file was not restored"; exit 1; }

custom=$home/custom-data
env XDG_DATA_HOME="$custom" HOME="$home" WRADOLENKA_PROGRAM="$fake" WRADOLENKA_SHARE="$share" bash "$launcher"
[ "$(cat "$home/started-in")" = "$custom/wradolenka" ] || { echo "FAIL: XDG_DATA_HOME ignored"; exit 1; }
echo "launcher: passed"
