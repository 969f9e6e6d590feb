#!/usr/bin/env bash
# One running copy per score folder: a second copy started in the same folder says so in a
# message box and ends without touching a file; a copy in another folder runs; after a crash
# of the first copy, its lock is taken over by the next one.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scorelib.sh"

program=$1
score_folder 999a

e2e_start "$program"
first=$E2E_PID

# Names of the visible windows of one copy. (Without --all, xdotool takes a window that has any
# name at all, whichever copy it belongs to.)
windows_of() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$1" --name '' 2>/dev/null); do
        xdotool getwindowname "$id"
    done | grep -v '^$' | sort | tr '\n' '|'
}

# start_copy FOLDER: starts another copy there and makes it the one the e2e_ functions drive
start_copy() {
    (cd "$1" && exec "$program") >>"$E2E_ARTIFACTS/$E2E_NAME.log" 2>&1 &
    E2E_PID=$!
}

start_copy "$E2E_WORK"
e2e_window "Wradolenka" >/dev/null
[ "$(windows_of "$E2E_PID")" = "Wradolenka|" ] ||
    e2e_fail "the second copy shows [$(windows_of "$E2E_PID")], not only its message"
e2e_screenshot twocopies-second-copy
e2e_key "Wradolenka" Return
e2e_wait_exit 1
E2E_PID=$first
score_alive || e2e_fail "the first copy ended"
cmp -s "$E2E_WORK/High1.txt" "$SCORE_ASSETS/High1.txt" || e2e_fail "High1.txt changed"
[ "$(cat "$E2E_WORK/www.txt")" = 999a ] || e2e_fail "www.txt changed"

mkdir "$E2E_WORK/other"
cp "$SCORE_ASSETS/High1.txt" "$E2E_WORK/other/"
start_copy "$E2E_WORK/other"
other=$E2E_PID
for _ in $(seq 1 100); do
    [ "$(windows_of "$other")" = "Quellow|" ] && break
    sleep 0.05
done
[ "$(windows_of "$other")" = "Quellow|" ] || e2e_fail "a copy in another folder did not start"
kill "$other"
wait "$other" 2>/dev/null || true

# The first copy crashes; its lock stays behind, and the next copy takes it over.
E2E_PID=$first
kill -KILL "$first"
e2e_wait_exit 137
[ -e "$E2E_WORK/.wradolenka.lock" ] || e2e_fail "the crashed copy left no lock to take over"
e2e_start "$program"
e2e_press "Quellow" "WYJŚCIE"
e2e_wait_exit 0
[ -e "$E2E_WORK/.wradolenka.lock" ] && e2e_fail "the lock outlived its copy"
echo "twocopies: passed"
