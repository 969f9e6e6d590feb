#!/usr/bin/env bash
# The installed launcher, started through a link from a prefix chosen at install time, with the
# game and the message window replaced by stand-ins that record how they were started: the first
# run, files a player already has, copies cut short, the XDG rules, and folders it cannot use.
#   test-launcher.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
# Whatever a launcher makes relative to where it was started stays in the test's own folder.
cd "$root"

prefix=$root/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
program=$prefix/libexec/wradolenka/quellow
[ -x "$program" ] || { echo "FAIL: the install has no program at $program"; exit 1; }
printf '#!/bin/sh\npwd > "%s/started-in"\n' "$root" > "$program"
printf '#!/bin/sh\nprintf "%%s" "$1" > "%s/message"\n' "$root" > "$prefix/libexec/wradolenka/wradolenka-message"
mkdir "$root/bin"
ln -s "$prefix/games/wradolenka" "$root/bin/wradolenka"
initial=$prefix/share/wradolenka/scores

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the launcher with the given environment in a clean one; records its exit status.
launch() {
    rm -f "$root/started-in" "$root/message"
    status=0
    env -i PATH=/usr/bin:/bin DISPLAY=:0 "$@" "$root/bin/wradolenka" 2>/dev/null || status=$?
}
started_in() { [ -f "$root/started-in" ] && cat "$root/started-in"; }

home=$root/home
mkdir "$home"
data=$home/.local/share/wradolenka

# First run: the folder is made, the tables are put in place, the game starts there.
launch HOME="$home"
[ "$(started_in)" = "$data" ] || fail "first run started in '$(started_in)', not $data"
for name in High1.txt High2.txt High3.txt; do
    cmp -s "$initial/$name" "$data/$name" || fail "first run: $name not put in place"
done
[ -z "$(find "$data" -name '.*')" ] || fail "first run left temporary files: $(ls -A "$data")"

# What a player's folder may hold before a start, and what the launcher must leave there.
size=$(stat -c %s "$initial/High1.txt")
saved_table() { head -c 7012 "$initial/High1.txt"; printf 'Gracz215a'; }
# What a player's High1.txt is: the entry itself and what it leads to, if anything.
table() { (cd "$data" && ls -l High1.txt && md5sum High1.txt) 2>/dev/null || true; }
while IFS='|' read -r case prepare expect; do
    rm -rf "$data" && mkdir -p "$data"
    for name in High2.txt High3.txt; do cp "$initial/$name" "$data/$name"; done
    (cd "$data" && eval "$prepare")
    before=$(table)
    launch HOME="$home"
    [ "$(started_in)" = "$data" ] || fail "$case: the game did not start"
    case $expect in
        initial) cmp -s "$initial/High1.txt" "$data/High1.txt" || fail "$case: the table is not the initial one" ;;
        kept) [ "$(table)" = "$before" ] ||
                  fail "$case: the launcher changed a player's file" ;;
    esac
done <<CASES
missing table|true|initial
empty table left by a failed copy|: > High1.txt|initial
table cut after one byte|head -c 1 "$initial/High1.txt" > High1.txt|initial
table cut after 8 KiB|head -c 8192 "$initial/High1.txt" > High1.txt|initial
table cut one byte short|head -c $((size - 1)) "$initial/High1.txt" > High1.txt|initial
whole initial table|cp "$initial/High1.txt" High1.txt|kept
short table a save wrote|saved_table > High1.txt|kept
longer table with an old tail|{ cat "$initial/High1.txt"; printf 'x'; } > High1.txt|kept
table that is a link|ln -s elsewhere.txt High1.txt|kept
table that is a link to a short file|: > elsewhere.txt; ln -s elsewhere.txt High1.txt|kept
CASES

# A full disk during the first copy: no table, or a whole one, and the player is told.
rm -rf "$data"
(ulimit -f 8 && launch HOME="$home"; echo "$status" > "$root/status")
[ "$(cat "$root/status")" != 0 ] || fail "full disk: the launcher reported success"
[ ! -s "$root/message" ] && fail "full disk: the player was not told"
for name in High1.txt High2.txt High3.txt; do
    [ ! -e "$data/$name" ] || cmp -s "$initial/$name" "$data/$name" || fail "full disk left a torn $name"
done
[ -z "$(find "$data" -name '.*')" ] || fail "full disk left temporary files: $(ls -A "$data")"
launch HOME="$home"
for name in High1.txt High2.txt High3.txt; do
    cmp -s "$initial/$name" "$data/$name" || fail "the run after a full disk did not put $name in place"
done

# Where the score folder is, by the XDG rules.
while IFS='|' read -r case environment expect; do
    rm -rf "$root/xdg" "$home/.local"
    eval "launch $environment"
    [ "$(started_in)" = "$expect" ] || fail "$case: started in '$(started_in)', not $expect"
done <<CASES
absolute XDG_DATA_HOME|HOME="$home" XDG_DATA_HOME="$root/xdg"|$root/xdg/wradolenka
relative XDG_DATA_HOME is ignored|HOME="$home" XDG_DATA_HOME=xdg|$data
empty XDG_DATA_HOME is ignored|HOME="$home" XDG_DATA_HOME=|$data
no HOME with XDG_DATA_HOME|XDG_DATA_HOME="$root/xdg"|$root/xdg/wradolenka
CASES

# A folder the launcher cannot make: the player is shown why, and the game does not start.
: > "$root/file"
mkdir "$root/parent" && : > "$root/parent/wradolenka"
while IFS='|' read -r case base; do
    launch HOME="$home" XDG_DATA_HOME="$base"
    [ "$status" != 0 ] || fail "$case: the launcher reported success"
    [ -z "$(started_in)" ] || fail "$case: the game started anyway"
    grep -q "folderu na wyniki" "$root/message" 2>/dev/null || fail "$case: the player was not told"
done <<CASES
data folder under a file|$root/file
data folder is a file|$root/parent
CASES

[ "$failures" -eq 0 ] || exit 1
echo "launcher: passed"
