#!/usr/bin/env bash
# A save killed at each of its steps leaves the old table or the new one, never a mix, and the
# next save works. strace, attached to the running game once its main menu is up, kills it at
# a given call of one system call. From there GŁÓWNE MENU writes the hand-off (its flush to the
# disk is the 1st fdatasync; its new file takes a name in the 1st and 2nd linkat and the old
# one's place in the 1st rename), then OK writes the table the same way (2nd fdatasync, 3rd and
# 4th linkat, 2nd rename) and gives up the table's lock.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scorelib.sh"

program=$1
command -v strace >/dev/null || { echo "SKIP: strace is missing"; exit 77; }

# system call, which call of it, the one path it must touch ("-": any), the table afterwards,
# the hand-off afterwards
kill_points=(
    "fdatasync 1 - old old"
    "rename 1 - old old"
    "fdatasync 2 - old new"
    "linkat 4 - old new"
    "rename 2 - old new"
    "unlink 1 .High1.txt.lock new new"
)

for point in "${kill_points[@]}"; do
    read -r syscall nth path table handoff <<<"$point"
    rm -rf "${E2E_WORK:?}"/* "$E2E_WORK"/.[!.]*
    score_folder 999a

    e2e_start "$program"
    filter=()
    [ "$path" = - ] || filter=(-P "$E2E_WORK/$path")
    strace -f -p "$E2E_PID" -o /dev/null -e trace="$syscall" "${filter[@]}" \
        -e inject="$syscall:signal=KILL:when=$nth" 2>/dev/null &
    strace_pid=$!
    for _ in $(seq 1 100); do
        grep -q "^TracerPid:[[:space:]]*$strace_pid\$" "/proc/$E2E_PID/status" && break
        sleep 0.05
    done
    grep -q "^TracerPid:[[:space:]]*$strace_pid\$" "/proc/$E2E_PID/status" ||
        { echo "SKIP: strace cannot attach to the game here"; exit 77; }

    score_play_easy
    score_save "Żółć"
    e2e_wait_exit 137
    wait "$strace_pid" 2>/dev/null || true
    points=0
    case $handoff in
        old) [ "$(cat "$E2E_WORK/www.txt")" = 999a ] ||
                 e2e_fail "$syscall $nth: hand-off $(cat "$E2E_WORK/www.txt")" ;;
        new) points=$(tr -d a <"$E2E_WORK/www.txt")
             [ "$points" -ge 1 ] && [ "$points" -lt 999 ] ||
                 e2e_fail "$syscall $nth: hand-off $(cat "$E2E_WORK/www.txt")" ;;
    esac
    state=$(score_table_state "Żółć" "$points")
    case $state in
        "a wrong name"*) e2e_fail "killed at $syscall $nth: the table is whole but holds $state" ;;
        "$table") ;;
        *) e2e_fail "killed at $syscall $nth: the table is $state, expected $table" ;;
    esac

    # The next copy takes over the locks the killed one left, and its save goes through.
    cp "$E2E_WORK/High1.txt" "$E2E_WORK/killed"
    e2e_start "$program"
    score_play_easy
    score_save "Ćma"
    e2e_expect_visible "Quellow"
    if [ "$state" = old ]; then
        next=$(score_table_state "Ćma" "$(tr -d a <"$E2E_WORK/www.txt")")
        [ "$next" = new ] || e2e_fail "after the kill at $syscall $nth, the next save: $next"
    elif cmp -s "$E2E_WORK/High1.txt" "$E2E_WORK/killed"; then
        e2e_fail "after the kill at $syscall $nth, the next save wrote nothing"
    fi
    e2e_press "Quellow" "WYJŚCIE"
    e2e_wait_exit 0
    echo "killed at $syscall $nth: table $state, the next save stored"
done
echo "savecrash: passed"
