#!/usr/bin/env bash
# A score's whole road in a real window, once per difficulty: play, GŁÓWNE MENU, TAK, a Polish
# name, OK; then WYNIKI. Each high-score file must then hold, byte for byte, the new entry on top
# of the two anonymous ones it started with (the filler only as digits "0" to "8", since it is
# random), and the old tail where the new table is shorter.
source "$(dirname "$0")/lib.sh"

assets=$(cd "$(dirname "$0")/../../assets/scores" && pwd)
cp "$assets"/High1.txt "$assets"/High2.txt "$assets"/High3.txt "$E2E_WORK"/
chmod u+w "$E2E_WORK"/High?.txt

# Every word of every difficulty holds one of these vowels, and six misses are far from the
# twelve that lose, so the game always ends with at least one point.
vowels=(a e i o u y)

# expect_table FILE NAME POINTS ORIGINAL
expect_table() {
    python3 - "$E2E_WORK/$1" "$2" "$3" "$4" <<'PY' || e2e_fail "$1 is not the expected table"
import sys
path, name, points, original = sys.argv[1:]
data, old = open(path, "rb").read(), open(original, "rb").read()
at = 0
entries = [(name.encode("cp1250"), points.encode()), (b"Anonim", b"0"), (b"Anonim", b"0")]
for stored_name, score in entries:
    filler = data[at:at + 7012]
    if len(filler) != 7012 or any(c < 0x30 or c > 0x38 for c in filler):
        sys.exit(f"filler at {at} is not 7012 digits 0 to 8")
    at += 7012
    fields = stored_name + b"2" + score + b"a"
    if data[at:at + len(fields)] != fields:
        sys.exit(f"at {at}: {data[at:at + len(fields)]!r}, expected {fields!r}")
    at += len(fields)
if data[at:] != old[at:]:
    sys.exit(f"after the table, at {at}: {data[at:at + 40]!r}, expected the old tail {old[at:at + 40]!r}")
PY
}

e2e_start "$1"

# difficulty button, game caption, score file, player
play_and_save() {
    local button=$1 game=$2 file=$3 player=$4 points
    e2e_press "Quellow" "NOWA GRA"
    e2e_press "Poziom Trudnosci" "$button"
    e2e_expect_visible "$game"
    e2e_key "$game" "${vowels[@]}"
    e2e_press "$game" "GŁÓWNE MENU"
    e2e_expect_visible "$game" "Zapisanie wyniku"
    e2e_press "Zapisanie wyniku" "TAK"
    e2e_expect_visible "$game" "Wpisywanie imienia"
    e2e_type "Wpisywanie imienia" "$player"
    e2e_screenshot "scores-name-entry-$file"
    e2e_press "Wpisywanie imienia" "OK"
    e2e_expect_visible "Quellow"
    points=$(tr -d 'a' <"$E2E_WORK/www.txt")
    [ "$points" -ge 1 ] || e2e_fail "the game handed over \"$points\" points"
    expect_table "$file" "$player" "$points" "$assets/$file"
}

play_and_save ŁATWY "Nowa Gra << Łatwy >>" High1.txt "Żółć Łukasz"
play_and_save ŚREDNI "Nowa gra << Średni >>" High2.txt "Świętosław"
play_and_save TRUDNY "Nowa gra << Trudny >>" High3.txt "Gżegżółka Ćma"

e2e_press "Quellow" "WYNIKI"
e2e_expect_visible "Wyniki"
e2e_screenshot scores-viewer

e2e_press "Wyniki" "POWRÓT"
e2e_expect_visible "Quellow"
e2e_press "Quellow" "WYJŚCIE"
e2e_wait_exit 0
echo "scores: passed"
