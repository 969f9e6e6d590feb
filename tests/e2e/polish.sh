#!/usr/bin/env bash
# A player's words in Polish, played with the keys a Polish keyboard gives its letters (the
# keysyms of its AltGr keys, zabovedot and the like). A UTF-8 list given with --words plays in
# Easy, a Windows-1250 slowa.txt in Medium; every word of a list is an order of the same letters,
# so pressing those keys solves whichever word was drawn, and the points handed over say that
# each key hit. Between them Hard, on its own words, takes the same keys as nothing at all.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scorelib.sh"

# list LETTERS: twelve different orders of LETTERS, one a line, in UTF-8.
list() {
    python3 -c 'import itertools, sys
for word in itertools.islice(itertools.permutations(sys.argv[1]), 12): print("".join(word))' "$1"
}

# hex TEXT: the bytes of TEXT as e2e_expect_file wants them.
hex() { printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n'; }

# The letter boxes of a game window, as the screen shows them.
boxes() {
    local shot
    shot=$(e2e_window_shot "$1" "$2-window")
    convert "$shot" -crop "180x28+180+56" +repage "$E2E_ARTIFACTS/$2.png"
    echo "$E2E_ARTIFACTS/$2.png"
}
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = "0" ]; }

cp "$SCORE_ASSETS"/High?.txt "$E2E_WORK"/
chmod u+w "$E2E_WORK"/High?.txt
medium="Nowa gra << Średni >>"
hard="Nowa gra << Trudny >>"

# Without a list, start-up looks for slowa.txt once and that is all it does for words: one
# system call names the file, under strace where it may run.
if command -v strace >/dev/null; then
    e2e_start_display
    # A sanitized build's leak checker refuses to run under a tracer; the count needs none.
    (cd "$E2E_WORK" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        exec strace -f -qq -e trace=%file -o "$E2E_DATA/files.log" "$1") \
        >"$E2E_ARTIFACTS/$E2E_NAME-strace.log" 2>&1 &
    tracer=$!
    for _ in $(seq 1 200); do
        E2E_PID=$(pgrep -P "$tracer" || true)
        [ -n "$E2E_PID" ] && break
        sleep 0.05
    done
    if [ -n "$E2E_PID" ]; then
        e2e_press Quellow "WYJŚCIE"
        E2E_PID=$tracer
        e2e_wait_exit 0
        named=$(grep -c 'slowa\.txt' "$E2E_DATA/files.log" || true)
        [ "$named" = 1 ] || e2e_fail "slowa.txt named by $named system calls: $(grep slowa "$E2E_DATA/files.log")"
    else
        echo "strace could not start the game here: the look for slowa.txt is not counted"
        E2E_PID=$tracer
    fi
fi

# Given with --words, in UTF-8.
list "żółwa" >"$E2E_DATA/polskie.txt"
e2e_start "$1" --words "$E2E_DATA/polskie.txt"
log="$E2E_ARTIFACTS/$E2E_NAME.log"
grep -qF "Easy plays the 12 words of" "$log" || e2e_fail "Easy does not play the list: $(cat "$log")"
e2e_press Quellow "NOWA GRA"
e2e_press "Poziom Trudnosci" "ŁATWY"
empty=$(boxes "$SCORE_EASY" polish-easy-empty)
e2e_keysyms "$SCORE_EASY" zabovedot
same "$empty" "$(boxes "$SCORE_EASY" polish-easy-one-letter)" && e2e_fail "Ż shows in no box"
e2e_keysyms "$SCORE_EASY" Oacute lstroke w
e2e_screenshot polish-easy
e2e_keysyms "$SCORE_EASY" a
e2e_press "$SCORE_EASY" "GŁÓWNE MENU"
e2e_expect_file www.txt "$(hex 5a)"
e2e_press "Zapisanie wyniku" "NIE"
e2e_expect_visible Quellow

# Hard plays its own words: the Polish keys are no guess, neither a hit nor a miss. Eleven misses
# after them draw the whole gallows without losing.
e2e_press Quellow "NOWA GRA"
e2e_press "Poziom Trudnosci" "TRUDNY"
e2e_keysyms "$hard" aogonek cacute eogonek lstroke nacute oacute sacute zacute zabovedot \
    Aogonek Lstroke Zacute Zabovedot
e2e_type "$hard" qqqqqqqqqqq
e2e_expect_visible "$hard"
e2e_press "$hard" "GŁÓWNE MENU"
e2e_expect_file www.txt "$(hex 0a)"
e2e_press "Zapisanie wyniku" "NIE"
e2e_press Quellow "WYJŚCIE"
e2e_wait_exit 0

# Found in the score folder, in Windows-1250; Easy and Hard keep their own words, which the
# message window says.
list "ąęśćńź" | iconv -f UTF-8 -t CP1250 >"$E2E_WORK/slowa.txt"
e2e_launch "$1"
e2e_window Wradolenka >/dev/null
e2e_key Wradolenka Return
e2e_window Quellow >/dev/null
e2e_press Quellow "NOWA GRA"
e2e_press "Poziom Trudnosci" "ŚREDNI"
e2e_keysyms "$medium" Aogonek eogonek sacute Cacute nacute
e2e_screenshot polish-medium
e2e_keysyms "$medium" zacute
e2e_press "$medium" "GŁÓWNE MENU"
e2e_expect_file www.txt "$(hex 6a)"
e2e_press "Zapisanie wyniku" "NIE"
e2e_press Quellow "WYJŚCIE"
e2e_wait_exit 0
echo "polish: passed"
