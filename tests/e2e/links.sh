#!/usr/bin/env bash
# Score files that are symbolic links to files elsewhere: a save replaces the folder's own
# entries and never writes the files they pointed to.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scorelib.sh"

program=$1
mkdir "$E2E_WORK/elsewhere"
cp "$SCORE_ASSETS/High1.txt" "$E2E_WORK/elsewhere/table"
chmod u+w "$E2E_WORK/elsewhere/table"
printf 999a >"$E2E_WORK/elsewhere/handoff"
ln -s elsewhere/table "$E2E_WORK/High1.txt"
ln -s elsewhere/handoff "$E2E_WORK/www.txt"

e2e_start "$program"
score_play_easy
score_save "Źdźbło"
e2e_expect_visible "Quellow"

cmp -s "$E2E_WORK/elsewhere/table" "$SCORE_ASSETS/High1.txt" || e2e_fail "the linked table was written"
[ "$(cat "$E2E_WORK/elsewhere/handoff")" = 999a ] || e2e_fail "the linked hand-off was written"
for file in High1.txt www.txt; do
    [ -f "$E2E_WORK/$file" ] && [ ! -L "$E2E_WORK/$file" ] || e2e_fail "$file is not a file of its own"
done
state=$(score_table_state "Źdźbło" "$(tr -d a <"$E2E_WORK/www.txt")")
[ "$state" = new ] || e2e_fail "the table is $state"

e2e_press "Quellow" "WYJŚCIE"
e2e_wait_exit 0
echo "links: passed"
