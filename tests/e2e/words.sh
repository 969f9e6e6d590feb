#!/usr/bin/env bash
# A player's own words. First given with --words: which difficulty plays the list and what was
# left out are told on standard error, and an Easy word of the list is solved and saved. Then
# found as slowa.txt in the score folder: one message window tells the same, and a Medium word
# of the list is solved and saved. Every word of each list is a different order of the same
# letters, so typing those letters solves whichever word was drawn.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scorelib.sh"

# list LETTERS: twelve different orders of LETTERS, one a line.
list() {
    python3 -c 'import itertools, sys
for word in itertools.islice(itertools.permutations(sys.argv[1]), 12): print("".join(word))' "$1"
}

cp "$SCORE_ASSETS"/High1.txt "$SCORE_ASSETS"/High2.txt "$E2E_WORK"/
chmod u+w "$E2E_WORK"/High?.txt

# Given with --words, from outside the score folder.
{
    echo "# słowa z pięciu liter"
    list abcde
    echo "żółw"
    echo "kot"
    echo "crème"
    echo "Toruń"
} >"$E2E_DATA/moje.txt"
e2e_start "$1" --words "$E2E_DATA/moje.txt"
log="$E2E_ARTIFACTS/$E2E_NAME.log"
for told in "moje.txt: a word list in UTF-8" "Easy plays the 12 words of the list" \
    "Medium plays its own words" "Hard plays its own words" \
    "  line 16 'crème': 'è' is not a letter A to Z or a Polish letter" \
    "2 words shorter than 5 letters: lines 14 'żółw', 15 'kot'" \
    "1 name or abbreviation: line 17 'Toruń'"; do
    grep -qF -- "$told" "$log" || e2e_fail "not told: $told (told: $(cat "$log"))"
done
e2e_press Quellow "NOWA GRA"
e2e_press "Poziom Trudnosci" "ŁATWY"
e2e_type "$SCORE_EASY" abcde
e2e_screenshot words-easy-solved
e2e_press "$SCORE_EASY" "GŁÓWNE MENU"
e2e_expect_file www.txt "$(printf 5a | od -An -v -tx1 | tr -d ' \n')"
score_save Lista
e2e_expect_visible Quellow
[ "$(score_table_state Lista 5)" = new ] || e2e_fail "High1.txt: $(score_table_state Lista 5)"
e2e_press Quellow "WYJŚCIE"
e2e_wait_exit 0

# Found in the score folder; a line left out brings the message window before the main menu.
{
    list abcdef
    echo "zółty-ptak"
} >"$E2E_WORK/slowa.txt"
e2e_launch "$1"
e2e_window Wradolenka >/dev/null
e2e_screenshot words-score-folder-message
grep -q '^wradolenka:' "$log" && e2e_fail "told on standard error: $(cat "$log")"
e2e_key Wradolenka Return
e2e_window Quellow >/dev/null
medium="Nowa gra << Średni >>"
e2e_press Quellow "NOWA GRA"
e2e_press "Poziom Trudnosci" "ŚREDNI"
e2e_type "$medium" abcdef
e2e_press "$medium" "GŁÓWNE MENU"
e2e_expect_file www.txt "$(printf 6a | od -An -v -tx1 | tr -d ' \n')"
score_save Słownik
e2e_expect_visible Quellow
[ "$(score_table_state Słownik 6 High2.txt)" = new ] ||
    e2e_fail "High2.txt: $(score_table_state Słownik 6 High2.txt)"
e2e_press Quellow "WYJŚCIE"
e2e_wait_exit 0
echo "words: passed"
