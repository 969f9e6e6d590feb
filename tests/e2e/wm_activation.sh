#!/usr/bin/env bash
# Under a window manager, the player's own switches count as activations: the high-score viewer
# reads the files again when Alt+Tab, a title-bar click or a task-bar click brings it back, and
# a game window brought back from its whole-word dialog clears its board. The dialog stays above
# its game window; the name box keeps the keys after a failed save and a click into its window;
# a name with markup characters is saved and shown as typed.
source "$(dirname "$0")/lib.sh"
e2e_start_wm
easy="Nowa Gra << Łatwy >>"

# table FILE NAME SCORE: a high-score file whose first entry is NAME with SCORE.
table() {
    python3 - "$E2E_WORK/$1" "$2" "$3" <<'PY'
import sys
path, name, score = sys.argv[1:]
entries = [(name.encode("cp1250"), score.encode()), (b"Anonim", b"0"), (b"Anonim", b"0")]
open(path, "wb").write(b"".join(b"1" * 7012 + n + b"2" + s + b"a" for n, s in entries))
PY
}

# region CAPTION NAME X Y W H: that part of the window's client area, as a PNG; prints its path.
region() {
    local shot
    shot=$(e2e_window_shot "$1" "$2-window")
    convert "$shot" -crop "$5x$6+$3+$4" +repage "$E2E_ARTIFACTS/$2.png"
    echo "$E2E_ARTIFACTS/$2.png"
}

same() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = "0" ]
}

press() {
    e2e_activate "$1"
    e2e_press "$@"
}

# switch_to HOW CAPTION: the player makes CAPTION the active window.
switch_to() {
    case $1 in
    alt_tab) e2e_alt_tab ;;
    title) e2e_click_title "$2" ;;
    task_bar) e2e_activate "$2" ;;
    esac
    e2e_expect_active "$2"
}

for file in High1.txt High2.txt High3.txt; do table "$file" "Anonim" 0; done
e2e_start "$1"

# The viewer beside the about window; each time it comes back, a changed file shows.
press "Quellow" "AUTORZY"
press "Quellow" "WYNIKI"
e2e_expect_visible "Autorzy" "Wyniki"
before=$(region "Wyniki" viewer-0 24 120 100 13)
round=0
for how in alt_tab title task_bar alt_tab title task_bar; do
    round=$((round + 1))
    table High1.txt "Gracz$round" "$round"
    switch_to "$([ "$how" = title ] && echo task_bar || echo "$how")" "Autorzy"
    switch_to "$how" "Wyniki"
    after=$(region "Wyniki" "viewer-$round" 24 120 100 13)
    same "$before" "$after" && e2e_fail "the viewer did not read the files again after $how"
    before=$after
done
e2e_press "Wyniki" "POWRÓT"
e2e_close "Autorzy"

# A game window brought back from its dialog starts the word again on an empty board.
boxes() { region "$easy" "$1" 208 56 120 21; }
press "Quellow" "NOWA GRA"
e2e_press "Poziom Trudnosci" "ŁATWY"
empty=$(boxes board-empty)
for how in alt_tab title task_bar; do
    e2e_key "$easy" a e i o u y
    same "$empty" "$(boxes "board-played-$how")" && e2e_fail "no letter was shown"
    e2e_press "$easy" "ZNAM HASŁO"
    e2e_expect_active "Znam hasło"
    # Moved aside, as a player drags it, so that the boxes can be seen.
    xdotool windowmove --sync "$(e2e_window "Znam hasło")" 0 0 2>/dev/null || true
    switch_to "$how" "$easy"
    same "$empty" "$(boxes "board-back-$how")" || e2e_fail "the board was kept after $how"
    # The dialog belongs to its game window: still above it after a click into the game.
    e2e_click "$easy" 480 200
    e2e_expect_active "$easy"
    e2e_expect_above "Znam hasło" "$easy"
    e2e_x owner "Znam hasło" "$(e2e_window "$easy")"
    e2e_close "Znam hasło"
done

# A failed save: the message box belongs to the name entry, and the keys typed after it, and
# after a click on an empty part of the window, go into the name box.
table High1.txt "Anonim" "<b>"
e2e_key "$easy" a e i o u y
e2e_press "$easy" "GŁÓWNE MENU"
e2e_press "Zapisanie wyniku" "TAK"
e2e_type "Wpisywanie imienia" "<i>Ala"
e2e_press "Wpisywanie imienia" "OK"
e2e_window "Wradolenka" >/dev/null
e2e_x owner "Wradolenka" "$(e2e_window "Wpisywanie imienia")"
e2e_screenshot wm-conversion-error
xdotool key Return
e2e_expect_visible "$easy" "Wpisywanie imienia"
e2e_expect_active "Wpisywanie imienia"
xdotool type --delay 40 "</i>"
e2e_click "Wpisywanie imienia" 300 20
xdotool type --delay 40 " &amp;"
sleep 0.2
table High1.txt "Anonim" 0
e2e_press "Wpisywanie imienia" "OK"
e2e_expect_visible "Quellow"
python3 - "$E2E_WORK/High1.txt" <<'PY' || e2e_fail "the name was not saved as typed"
import sys
data = open(sys.argv[1], "rb").read()
sys.exit(0 if data[7012:].startswith(b"<i>Ala</i> &amp;2") else f"saved {data[7012:7040]!r}")
PY
e2e_press "Quellow" "WYNIKI"
e2e_expect_visible "Wyniki"
# As typed, the name is some 90 pixels wide; taken for markup it would be "Ala &", a third of it.
shot=$(e2e_window_shot "Wyniki" wm-viewer-markup-name)
"$E2E_PYTHON" "$E2E_LIB_DIR/xwin.py" inked "$shot" 24 120 100 13 70 ||
    e2e_fail "the name was not shown as typed"
e2e_press "Wyniki" "POWRÓT"
e2e_press "Quellow" "WYJŚCIE"
e2e_wait_exit 0
echo "wm_activation: passed"
