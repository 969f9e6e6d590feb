#!/usr/bin/env bash
# A save killed at each of its steps leaves the old table or the new one, never a mix, and the
# next save of that difficulty works. strace, attached to the running game once its main menu
# is up, kills it at a given call of one system call. From there GŁÓWNE MENU writes the hand-off
# (its flush to the disk is the 1st fdatasync, its new file takes a name in the 1st and 2nd
# linkat and the old one's place in the 1st rename), then OK writes the table the same way (2nd
# fdatasync, 3rd and 4th linkat, 2nd rename) and gives up the table's lock.
source "$(dirname "$0")/lib.sh"

program=$1
assets=$(cd "$(dirname "$0")/../../assets/scores" && pwd)
command -v strace >/dev/null || { echo "SKIP: strace is missing"; exit 77; }

# syscall, which call of it, the one path it must touch ("-": any), the table afterwards,
# the hand-off afterwards
kill_points=(
    "fdatasync 1 - old old"
    "rename 1 - old old"
    "fdatasync 2 - old new"
    "linkat 4 - old new"
    "rename 2 - old new"
    "unlink 1 .High1.txt.lock new new"
)

alive() {
    [ -r "/proc/$E2E_PID/stat" ] && ! grep -q '^[0-9]* ([^)]*) Z' "/proc/$E2E_PID/stat"
}

# table_state NAME POINTS: "old", "new" (NAME with POINTS on top of the two first entries of
# the old table) or what is wrong with it
table_state() {
    python3 - "$E2E_WORK/High1.txt" "$assets/High1.txt" "$1" "$2" <<'PY'
import sys
path, original, name, points = sys.argv[1:]
data, old = open(path, "rb").read(), open(original, "rb").read()
if data == old:
    print("old"); sys.exit()
def entries(data):
    at, found = 0, []
    for _ in range(3):
        filler = data[at:at + 7012]
        if len(filler) != 7012 or any(c < 0x30 or c > 0x38 for c in filler):
            return None
        at += 7012
        name_end = data.index(b"2", at)
        score_end = data.index(b"a", name_end)
        found.append((data[at:name_end], data[name_end + 1:score_end]))
        at = score_end + 1
    return found, at
parsed = entries(data)
expected = [(name.encode("cp1250"), points.encode()), (b"Anonim", b"0"), (b"Anonim", b"0")]
if parsed and parsed[0] == expected and data[parsed[1]:] == old[parsed[1]:]:
    print("new")
else:
    print(f"torn: {data[7012:7040]!r}")
PY
}

# From the main menu to a save in the Easy window; stops early once the game is gone.
play_and_save() {
    local player=$1 step
    local steps=(
        "e2e_click Quellow 199 96"
        "e2e_click 'Poziom Trudnosci' 111 88"
        "e2e_key 'Nowa Gra << Łatwy >>' a e i o u y"
        "e2e_click 'Nowa Gra << Łatwy >>' 460 320"
        "e2e_click 'Zapisanie wyniku' 79 80"
        "e2e_type 'Wpisywanie imienia' '$player'"
        "e2e_click 'Wpisywanie imienia' 79 96"
    )
    for step in "${steps[@]}"; do
        alive || return 0
        eval "$step"
    done
}

for point in "${kill_points[@]}"; do
    read -r syscall nth path table handoff <<<"$point"
    rm -rf "${E2E_WORK:?}"/* "$E2E_WORK"/.[!.]*
    cp "$assets/High1.txt" "$E2E_WORK/"
    chmod u+w "$E2E_WORK/High1.txt"
    printf 999a >"$E2E_WORK/www.txt"

    e2e_start "$program"
    filter=()
    [ "$path" = - ] || filter=(-P "$E2E_WORK/$path")
    trace="$E2E_ARTIFACTS/savecrash-strace.log"
    strace -f -p "$E2E_PID" -o "$trace" -e trace="$syscall" "${filter[@]}" \
        -e inject="$syscall:signal=KILL:when=$nth" 2>/dev/null &
    strace_pid=$!
    for _ in $(seq 1 100); do
        grep -q "^TracerPid:[[:space:]]*$strace_pid\$" "/proc/$E2E_PID/status" && break
        sleep 0.05
    done
    grep -q "^TracerPid:[[:space:]]*$strace_pid\$" "/proc/$E2E_PID/status" ||
        { echo "SKIP: strace cannot attach to the game here"; exit 77; }

    points=
    play_and_save "Żółć"
    e2e_wait_exit 137 || true
    wait "$strace_pid" 2>/dev/null || true
    [ -f "$E2E_WORK/www.txt" ] || e2e_fail "$syscall $nth: no hand-off left"
    case $handoff in
        old) [ "$(cat "$E2E_WORK/www.txt")" = 999a ] ||
                 e2e_fail "$syscall $nth: hand-off $(cat "$E2E_WORK/www.txt")" ;;
        new) points=$(tr -d a <"$E2E_WORK/www.txt")
             [ "$points" -ge 1 ] && [ "$points" -lt 999 ] ||
                 e2e_fail "$syscall $nth: hand-off $(cat "$E2E_WORK/www.txt")" ;;
    esac
    state=$(table_state "Żółć" "${points:-0}")
    [ "$state" = "$table" ] || e2e_fail "killed at $syscall $nth: the table is $state, expected $table"

    # The next copy takes over the locks the killed one left, and its save goes through.
    e2e_start "$program"
    cp "$E2E_WORK/High1.txt" "$E2E_WORK/before-second-save"
    play_and_save "Ćma"
    e2e_expect_visible "Quellow"
    python3 - "$E2E_WORK/High1.txt" "$(tr -d a <"$E2E_WORK/www.txt")" <<'PY' ||
import sys
data = open(sys.argv[1], "rb").read()
at, names = 0, []
for _ in range(3):
    at += 7012
    name_end = data.index(b"2", at)
    score_end = data.index(b"a", name_end)
    names.append((data[at:name_end], data[name_end + 1:score_end]))
    at = score_end + 1
sys.exit(0 if ("Ćma".encode("cp1250"), sys.argv[2].encode()) in names else f"{names}")
PY
        e2e_fail "killed at $syscall $nth: the next save did not reach the table"
    e2e_click "Quellow" 199 232                 # WYJŚCIE
    e2e_wait_exit 0
    echo "killed at $syscall $nth: table $state, next save stored"
done
echo "savecrash: passed"
