#!/usr/bin/env bash
# The menus in a real window: the main menu alone at start, NOWA GRA and back, AUTORZY, WYJŚCIE.
source "$(dirname "$0")/lib.sh"

e2e_start "$1"
e2e_expect_visible "Quellow"
e2e_screenshot menus-main

e2e_click "Quellow" 199 96          # NOWA GRA
e2e_expect_visible "Poziom Trudnosci"
e2e_screenshot menus-difficulty

e2e_click "Poziom Trudnosci" 111 224   # POWRÓT
e2e_expect_visible "Quellow"

e2e_click "Quellow" 199 176         # AUTORZY
e2e_expect_visible "Quellow" "Autorzy"
e2e_screenshot menus-about

e2e_click "Autorzy" 151 339         # ZAMKNIJ
e2e_expect_visible "Quellow"

e2e_click "Quellow" 199 232         # WYJŚCIE
e2e_wait_exit 0
echo "menus: passed"
