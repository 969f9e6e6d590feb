#!/usr/bin/env bash
# Under a window manager: WYJŚCIE and the main menu's close box end the program whatever other
# window is open, every time (the fault this guards against came in about half of the runs);
# closing windows never leaves the program running with none shown; every window has the icon.
source "$(dirname "$0")/lib.sh"
e2e_start_wm
program=$1
easy="Nowa Gra << Łatwy >>"

# The windows open centred over each other: a player brings a window to the front to click it.
press() {
    e2e_activate "$1"
    e2e_press "$@"
}

# Each way of having another window open beside the main menu.
open_about() {
    press "Quellow" "AUTORZY"
    e2e_expect_visible "Quellow" "Autorzy"
}
open_word_dialog() {
    press "Quellow" "NOWA GRA"
    e2e_press "Poziom Trudnosci" "ŁATWY"
    e2e_press "$easy" "ZNAM HASŁO"
    press "$easy" "GŁÓWNE MENU"
    e2e_press "Zapisanie wyniku" "NIE"  # the game goes, the main menu comes
    e2e_window "Quellow" >/dev/null
    e2e_window "Znam hasło" >/dev/null
}
open_both() {
    open_about
    open_word_dialog
    e2e_expect_visible "Quellow" "Autorzy" "Znam hasło"
}

for round in 1 2 3; do
    for open in open_about open_word_dialog open_both; do
        for quit in button closebox; do
            e2e_start "$program"
            "$open"
            e2e_screenshot "wm-quit-$open"
            if [ "$quit" = button ]; then
                press "Quellow" "WYJŚCIE"
            else
                e2e_activate "Quellow"
                e2e_close "Quellow"
            fi
            e2e_wait_exit 0
        done
    done
    echo "round $round: ended every time"
done

# AUTORZY, NOWA GRA, ŁATWY, POWRÓT, the save question's close box, ZAMKNIJ: the about window was
# the last one shown, and the main menu comes back instead of nothing.
e2e_start "$program"
open_about
press "Quellow" "NOWA GRA"
e2e_press "Poziom Trudnosci" "ŁATWY"
e2e_press "$easy" "POWRÓT"
e2e_expect_visible "Autorzy" "Zapisanie wyniku"
e2e_close "Zapisanie wyniku"
e2e_expect_visible "Autorzy"
e2e_press "Autorzy" "ZAMKNIJ"
e2e_expect_visible "Quellow"

# The icon is on the windows themselves, for window managers that do not read desktop entries.
e2e_x icon "Quellow"
open_about
e2e_x icon "Autorzy"
press "Quellow" "WYJŚCIE"
e2e_wait_exit 0
echo "wm_quit: passed"
