#!/usr/bin/env bash
# Under dark and high-contrast desktop themes the windows keep their own light look, and their
# text stays dark on it: labels, the letters in the disabled boxes, the name box and the
# high-score table, each checked for contrast in a screenshot of the real window.
source "$(dirname "$0")/lib.sh"
e2e_start_wm
easy="Nowa Gra << Łatwy >>"
assets=$(cd "$(dirname "$0")/../../assets/scores" && pwd)

# readable CAPTION SHOT X Y W H: that part of the window holds text at a contrast of 4.5:1 or
# more against its background.
readable() {
    local shot
    shot=$(e2e_window_shot "$1" "$2")
    "$E2E_PYTHON" "$E2E_LIB_DIR/xwin.py" contrast "$shot" "$3" "$4" "$5" "$6" 4.5 ||
        e2e_fail "text of \"$1\" unreadable under $theme"
}

for theme in Adwaita:dark HighContrastInverse HighContrast; do
    cp "$assets"/High1.txt "$E2E_WORK"/ && chmod u+w "$E2E_WORK"/High1.txt
    name=${theme//:/-}
    QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=$theme e2e_start "$1"
    readable "Quellow" "theme-$name-menu" 336 272 60 12                    # version line
    e2e_press "Quellow" "NOWA GRA"
    e2e_press "Poziom Trudnosci" "ŁATWY"
    e2e_key "$easy" a e i o u y
    readable "$easy" "theme-$name-game" 128 16 300 13                      # instruction line
    readable "$easy" "theme-$name-level" 0 0 52 13
    readable "$easy" "theme-$name-boxes" 208 56 120 21                     # disabled letter boxes
    e2e_press "$easy" "GŁÓWNE MENU"
    e2e_press "Zapisanie wyniku" "TAK"
    e2e_type "Wpisywanie imienia" "Ala"
    readable "Wpisywanie imienia" "theme-$name-prompt" 128 16 80 13
    readable "Wpisywanie imienia" "theme-$name-namebox" 106 42 60 17
    e2e_press "Wpisywanie imienia" "OK"
    e2e_press "Quellow" "WYNIKI"
    readable "Wyniki" "theme-$name-viewer" 8 120 300 45
    e2e_press "Wyniki" "POWRÓT"
    e2e_press "Quellow" "WYJŚCIE"
    e2e_wait_exit 0
done
echo "wm_theme: passed"
