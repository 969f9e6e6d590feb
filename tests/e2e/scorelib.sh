# Shared by the end-to-end scripts of the score files; source it after lib.sh.
#
#   score_folder HANDOFF           $E2E_WORK holds the initial Easy table and "www.txt" = HANDOFF
#   score_alive                    the game is still running (not ended, not a zombie)
#   score_play_easy                main menu to the save question of an Easy game with points
#   score_save NAME                save question to a saved NAME (TAK, the name, OK)
#   score_table_state NAME POINTS [TABLE]
#                                  High1.txt, or TABLE: "old", "new" (NAME with POINTS on top of
#                                  the initial table's two first entries, its tail kept) or what
#                                  is wrong: "torn: ..." for a broken table, "a wrong name ..."
#                                  for a whole table whose name is not the one typed

SCORE_ASSETS=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../assets/scores" && pwd)
SCORE_EASY="Nowa Gra << Łatwy >>"

score_folder() {
    cp "$SCORE_ASSETS/High1.txt" "$E2E_WORK/"
    chmod u+w "$E2E_WORK/High1.txt"
    printf %s "$1" >"$E2E_WORK/www.txt"
}

score_alive() {
    [ -r "/proc/$E2E_PID/stat" ] && ! grep -q '^[0-9]* ([^)]*) Z' "/proc/$E2E_PID/stat"
}

# Runs the steps one by one and stops, without failing, once the game has ended.
score_steps() {
    local step
    for step in "$@"; do
        score_alive || return 0
        eval "$step"
    done
}

# Every Easy word holds one of these vowels, and six misses are far from the twelve that lose.
score_play_easy() {
    score_steps "e2e_press Quellow 'NOWA GRA'" \
        "e2e_press 'Poziom Trudnosci' ŁATWY" \
        "e2e_key '$SCORE_EASY' a e i o u y" \
        "e2e_press '$SCORE_EASY' 'GŁÓWNE MENU'"
}

score_save() {
    score_steps "e2e_press 'Zapisanie wyniku' TAK" \
        "e2e_type 'Wpisywanie imienia' '$1'" \
        "e2e_press 'Wpisywanie imienia' OK"
}

score_table_state() {
    python3 - "$E2E_WORK/${3:-High1.txt}" "$SCORE_ASSETS/${3:-High1.txt}" "$1" "$2" <<'PY'
import sys
path, original, name, points = sys.argv[1:]
data, old = open(path, "rb").read(), open(original, "rb").read()
if data == old:
    print("old")
    sys.exit()
at, found = 0, []
for _ in range(3):
    filler = data[at:at + 7012]
    if len(filler) != 7012 or any(c < 0x30 or c > 0x38 for c in filler):
        print(f"torn: filler at {at}")
        sys.exit()
    at += 7012
    name_end = data.find(b"2", at)
    score_end = data.find(b"a", name_end)
    if name_end < 0 or score_end < 0:
        print(f"torn: entry at {at}")
        sys.exit()
    found.append((data[at:name_end], data[name_end + 1:score_end]))
    at = score_end + 1
expected = [(name.encode("cp1250"), points.encode()), (b"Anonim", b"0"), (b"Anonim", b"0")]
if data[at:] != old[at:]:
    print(f"torn: the old tail is gone at {at}")
elif found[1:] != expected[1:]:
    print(f"torn: {found}")
elif found[0][0] != expected[0][0]:
    # A whole table with another name: what arrived of the typing, not a broken save.
    print(f"a wrong name, {found[0][0].decode('cp1250', 'replace')!r} for {name!r}")
elif found[0] != expected[0]:
    print(f"wrong points, {found[0][1]!r} for {points!r}")
else:
    print("new")
PY
}
