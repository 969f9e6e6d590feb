#!/usr/bin/env bash
# The menus in a real window: the main menu alone at start, NOWA GRA and back, AUTORZY, WYJŚCIE.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_expect_visible "Quellow"
e2e_screenshot menus-main

e2e_press "Quellow" "NOWA GRA"
e2e_expect_visible "Poziom Trudnosci"
e2e_screenshot menus-difficulty

e2e_press "Poziom Trudnosci" "POWRÓT"
e2e_expect_visible "Quellow"

e2e_press "Quellow" "AUTORZY"
e2e_expect_visible "Quellow" "Autorzy"
e2e_screenshot menus-about

e2e_press "Autorzy" "ZAMKNIJ"
e2e_expect_visible "Quellow"

e2e_press "Quellow" "WYJŚCIE"
e2e_wait_exit 0
echo "menus: passed"
