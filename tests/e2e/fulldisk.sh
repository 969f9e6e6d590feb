#!/usr/bin/env bash
# A full disk: GŁÓWNE MENU that cannot hand the points over, and OK that cannot write the table,
# each say why in a message box, keep the old file and leave the player where they were; once
# there is room again, the same save goes through. A loss that cannot hand its points over says
# so too, and its ZAPISZ WYNIK, once there is room, hands the lost game's own points over itself
# instead of saving the earlier game's that the hand-off still holds. The disk is a small tmpfs
# filled up; where no tmpfs can be mounted, a limit on file size stands in for it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scorelib.sh"

program=$1
mounted=
if mount -t tmpfs -o size=256k,mode=0700 tmpfs "$E2E_WORK" 2>/dev/null; then
    mounted=1
    reason="brak miejsca na dysku"
else
    command -v prlimit >/dev/null || { echo "SKIP: neither tmpfs nor prlimit here"; exit 77; }
    reason="przekroczony limit rozmiaru pliku"
fi

fulldisk_cleanup() {
    if [ -n "$E2E_PID" ]; then
        kill "$E2E_PID" 2>/dev/null || true
        wait "$E2E_PID" 2>/dev/null || true
        E2E_PID=
    fi
    [ -z "$mounted" ] || umount "$E2E_WORK"
    e2e_cleanup
}
trap fulldisk_cleanup EXIT

# room none|handoff|all: no room at all, room for the hand-off but not for a table, or plenty
room() {
    if [ -z "$mounted" ]; then
        case $1 in
            none) prlimit --pid "$E2E_PID" --fsize=0: ;;
            handoff) prlimit --pid "$E2E_PID" --fsize=4096: ;;
            all) prlimit --pid "$E2E_PID" --fsize=unlimited: ;;
        esac
        return
    fi
    rm -f "$E2E_WORK/fill"
    local keep
    case $1 in
        none) keep=0 ;;
        handoff) keep=2 ;;
        all) return ;;
    esac
    local free
    free=$(df --output=avail -B4096 "$E2E_WORK" | tail -1)
    dd if=/dev/zero of="$E2E_WORK/fill" bs=4096 count=$((free - keep)) 2>/dev/null || true
}

# expect_message: the message box says why, OK closes it, and these windows stay
expect_message() {
    e2e_window "Wradolenka" >/dev/null
    e2e_screenshot "fulldisk-$1"
    e2e_key "Wradolenka" Return
    shift
    e2e_expect_visible "$@"
}

score_folder 999a
e2e_start "$program"

room none
score_play_easy
expect_message handoff "$SCORE_EASY"
[ "$(cat "$E2E_WORK/www.txt")" = 999a ] || e2e_fail "www.txt holds $(cat "$E2E_WORK/www.txt")"

room handoff
e2e_press "$SCORE_EASY" "GŁÓWNE MENU"  # now with room for it
e2e_expect_visible "$SCORE_EASY" "Zapisanie wyniku"
points=$(tr -d a <"$E2E_WORK/www.txt")
[ "$points" -ge 1 ] && [ "$points" -lt 999 ] || e2e_fail "www.txt holds $points"
score_save "Łucja"
expect_message table "$SCORE_EASY" "Wpisywanie imienia"
cmp -s "$E2E_WORK/High1.txt" "$SCORE_ASSETS/High1.txt" || e2e_fail "the table changed on a full disk"

room all
e2e_press "Wpisywanie imienia" "OK"  # again
e2e_expect_visible "Quellow"
state=$(score_table_state "Łucja" "$points")
[ "$state" = new ] || e2e_fail "the table is $state"
ls -A "$E2E_WORK" | grep -v -x -e High1.txt -e www.txt -e .wradolenka.lock -e fill &&
    e2e_fail "a failed save left files behind"

# Easy starts clean; twelve misses lose it with no room for its points.
room none
e2e_press "Quellow" "NOWA GRA"
e2e_press "Poziom Trudnosci" "ŁATWY"
e2e_key "$SCORE_EASY" q q q q q q q q q q q q
expect_message loss "Przegrałeś"
[ "$(cat "$E2E_WORK/www.txt")" = "${points}a" ] || e2e_fail "www.txt holds $(cat "$E2E_WORK/www.txt")"
room all
e2e_press "Przegrałeś" "ZAPISZ WYNIK"
e2e_type "Wpisywanie imienia" "Ewa"
e2e_press "Wpisywanie imienia" "OK"
# The lost game had no points, which do not rank: the save says nothing and leads on.
e2e_expect_visible "Quellow"
[ "$(cat "$E2E_WORK/www.txt")" = 0a ] || e2e_fail "the save read www.txt holding $(cat "$E2E_WORK/www.txt")"
state=$(score_table_state "Łucja" "$points")
[ "$state" = new ] || e2e_fail "after the lost hand-off the table is $state"

e2e_press "Quellow" "WYJŚCIE"
e2e_wait_exit 0
echo "fulldisk: passed ($reason)"
