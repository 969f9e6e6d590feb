#!/usr/bin/env bash
# Under a window manager, a save question left open while another game is played and left: the
# about window, closed by its close box, brings the main menu back beside the Easy game and its
# question; Hard is played and left, which hands Hard's points over; then TAK and OK on the Easy
# question store Easy's points, not Hard's.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scorelib.sh"
e2e_start_wm
program=$1
hard="Nowa gra << Trudny >>"

# The windows open centred over each other: a player brings a window to the front to click it.
press() {
    e2e_activate "$1"
    e2e_press "$@"
}

# The questions of Easy and Hard share a caption: each is clicked by its window id.
question_ids() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$E2E_PID" --name '' 2>/dev/null); do
        [ "$(xdotool getwindowname "$id")" = "Zapisanie wyniku" ] && echo "$id"
    done
    return 0
}
press_question() {
    local at=${E2E_BUTTONS["Zapisanie wyniku:$2"]}
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowactivate "$1"
    sleep 0.3
    # shellcheck disable=SC2086 # the two coordinates
    xdotool mousemove --sync --window "$1" $at click 1
    sleep 0.2
}

handed() {
    tr -d a <"$E2E_WORK/www.txt"
}

score_folder 999a
e2e_start "$program"
press "Quellow" "AUTORZY"
press "Quellow" "NOWA GRA"
e2e_press "Poziom Trudnosci" "ŁATWY"
e2e_key "$SCORE_EASY" a e i o u y
press "$SCORE_EASY" "GŁÓWNE MENU"
e2e_expect_visible "Autorzy" "$SCORE_EASY" "Zapisanie wyniku"
easy=$(handed)
easy_question=$(question_ids)

e2e_activate "Autorzy"
e2e_close "Autorzy"
e2e_expect_visible "Quellow" "$SCORE_EASY" "Zapisanie wyniku"
press "Quellow" "NOWA GRA"
e2e_press "Poziom Trudnosci" "TRUDNY"
e2e_key "$hard" a e i o u y r s t n k l
press "$hard" "GŁÓWNE MENU"
e2e_expect_visible "$SCORE_EASY" "Zapisanie wyniku" "$hard" "Zapisanie wyniku"
hard_question=$(question_ids | grep -vx "$easy_question")
press_question "$hard_question" "NIE"
e2e_expect_visible "Quellow" "$SCORE_EASY" "Zapisanie wyniku"
echo "Easy handed over $easy, then Hard $(handed)"

press_question "$easy_question" "TAK"
e2e_type "Wpisywanie imienia" "Łucja"
e2e_press "Wpisywanie imienia" "OK"
e2e_expect_visible "Quellow"
e2e_screenshot "wm-saves"
state=$(score_table_state "Łucja" "$easy")
[ "$state" = new ] || e2e_fail "the Easy table is $state"

press "Quellow" "WYJŚCIE"
e2e_wait_exit 0
echo "wm_saves: passed"
