#!/usr/bin/env bash
# Game play in a real window. Easy: solve the word by typing its letters, then GŁÓWNE MENU hands
# its points over. Medium: a few letters, then twelve presses of Q (a letter of no word) lose the
# game and hand those points over; JESZCZE RAZ comes back. Hard: a game under way. A screenshot
# of each game window is taken mid-game.
source "$(dirname "$0")/lib.sh"

# distinct WORD: its letters, each once, in order.
distinct() { echo "$1" | fold -w1 | awk '!seen[$0]++' | tr -d '\n'; }

# hex TEXT: the bytes of TEXT as e2e_expect_file wants them.
hex() { printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n'; }

# The game windows seed the C run-time generator with the calendar second of their creation;
# a start that stays within one second tells which second that was.
e2e_start_display
for attempt in $(seq 1 10); do
    before=$(date +%s)
    e2e_start "$1"
    after=$(date +%s)
    [ "$before" = "$after" ] && break
    kill "$E2E_PID" 2>/dev/null || true
    wait "$E2E_PID" 2>/dev/null || true
    E2E_PID=
done
[ "$before" = "$after" ] || e2e_fail "the game never started within one second"
words=$(e2e_words "$before")
read -r easy medium hard <<<"$words"
echo "first words: $easy, $medium, $hard"

easy_caption="Nowa Gra << Łatwy >>"
medium_caption="Nowa gra << Średni >>"
hard_caption="Nowa gra << Trudny >>"

# Easy: two misses and all but the last letter, a look, then the last letter solves the word.
e2e_press "Quellow" "NOWA GRA"
e2e_press "Poziom Trudnosci" "ŁATWY"
e2e_expect_visible "$easy_caption"
letters=$(distinct "$easy")
e2e_type "$easy_caption" "qq${letters%?}"
e2e_screenshot game-easy
e2e_type "$easy_caption" "${letters: -1}"
e2e_press "$easy_caption" "GŁÓWNE MENU"
e2e_expect_visible "$easy_caption" "Zapisanie wyniku"
e2e_expect_file www.txt "$(hex 5a)"

e2e_press "Zapisanie wyniku" "NIE"
e2e_expect_visible "Quellow"

# Medium: the first letter scores its boxes, then twelve misses lose with those points handed over.
e2e_press "Quellow" "NOWA GRA"
e2e_press "Poziom Trudnosci" "ŚREDNI"
e2e_expect_visible "$medium_caption"
first=${medium:0:1}
points=$(echo "$medium" | fold -w1 | grep -c "$first")
e2e_type "$medium_caption" "${first}qqqqq"
e2e_screenshot game-medium
e2e_type "$medium_caption" "qqqqqqq"
e2e_expect_visible "Przegrałeś"
e2e_expect_file www.txt "$(hex "${points}a")"
e2e_screenshot game-lost

e2e_press "Przegrałeś" "JESZCZE RAZ"
e2e_expect_visible "$medium_caption"
e2e_press "$medium_caption" "POWRÓT"
e2e_expect_visible "Zapisanie wyniku"
e2e_expect_file www.txt "$(hex 0a)"
e2e_press "Zapisanie wyniku" "NIE"  # back where POWRÓT leads
e2e_expect_visible "Poziom Trudnosci"

# Hard: a game under way, the whole-word dialog beside it.
e2e_press "Poziom Trudnosci" "TRUDNY"
e2e_expect_visible "$hard_caption"
e2e_type "$hard_caption" "qqq${hard:0:1}${hard:2:1}"
e2e_screenshot game-hard
e2e_press "$hard_caption" "ZNAM HASŁO"
e2e_expect_visible "$hard_caption" "Znam hasło"
e2e_type "Znam hasło" "$hard"
e2e_press "Znam hasło" "OK"
e2e_window "Wradolenka" >/dev/null          # the praise
e2e_screenshot game-hard-guessed
e2e_key "Wradolenka" Return
e2e_expect_visible "$hard_caption"
# The letters typed score their boxes; the whole word adds the empty ones among the first five.
points=$(python3 -c 'import sys; w, shown = sys.argv[1], set(sys.argv[2])
print(sum(c in shown for c in w) + sum(c not in shown for c in w[:5]))' "$hard" "${hard:0:1}${hard:2:1}")
e2e_press "$hard_caption" "GŁÓWNE MENU"
e2e_expect_file www.txt "$(hex "${points}a")"
echo "game: passed"
