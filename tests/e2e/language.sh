#!/usr/bin/env bash
# The command line in the player's language, without a display: Polish under a Polish locale,
# English under C and under a language the program has no catalogue of, the locale read as any
# Linux program reads it (LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG; the locale C is
# English whatever LANGUAGE says, C.UTF-8 is not). Qt's own texts (its parser's errors) follow.
#   language.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/home"
failed=0

# locale (variables set)|arguments|stream that speaks (out or err)|first line it prints
while IFS='|' read -r locale arguments stream text; do
    # shellcheck disable=SC2086 # the variables and the arguments, split as a shell would
    (cd "$work" && exec env -i HOME="$work/home" $locale "$program" $arguments \
        >"$work/out" 2>"$work/err")
    if [ "$(head -n 1 "$work/$stream")" != "$text" ]; then
        echo "FAIL: $locale $arguments: standard output:"
        cat "$work/out"
        echo "standard error:"
        cat "$work/err"
        failed=1
    fi
done <<CASES
LANG=pl_PL.UTF-8|--help|out|Użycie: wradolenka [--words PLIK [--all-left-out] | --help | --version]
LANG=C.UTF-8|--help|out|Usage: wradolenka [--words FILE [--all-left-out] | --help | --version]
LANG=de_DE.UTF-8|--help|out|Usage: wradolenka [--words FILE [--all-left-out] | --help | --version]
LANG=C LANGUAGE=pl|--help|out|Usage: wradolenka [--words FILE [--all-left-out] | --help | --version]
LANGUAGE=pl|--help|out|Usage: wradolenka [--words FILE [--all-left-out] | --help | --version]
LANG=C.UTF-8 LANGUAGE=pl|--help|out|Użycie: wradolenka [--words PLIK [--all-left-out] | --help | --version]
LANG=en_GB.UTF-8 LANGUAGE=pl:en|--help|out|Użycie: wradolenka [--words PLIK [--all-left-out] | --help | --version]
LANG=en_GB.UTF-8 LANGUAGE=de:pl|--bogus|err|wradolenka: Nieznana opcja "bogus".
LANG=pl_PL.UTF-8 LC_MESSAGES=C.UTF-8|--help|out|Usage: wradolenka [--words FILE [--all-left-out] | --help | --version]
LANG=C.UTF-8 LC_MESSAGES=pl_PL.UTF-8|--bogus|err|wradolenka: Nieznana opcja "bogus".
LC_ALL=pl_PL.UTF-8 LANG=C.UTF-8|słowo|err|wradolenka: nieoczekiwany argument „słowo”
LANG=pl_PL.UTF-8|--words $work/none.txt|err|wradolenka: nie można odczytać listy słów „$work/none.txt”: nie ma takiego pliku
LANG=pl_PL.UTF-8||err|wradolenka: brak ekranu, na którym można otworzyć okno gry (czy DISPLAY lub WAYLAND_DISPLAY są ustawione?)
CASES
[ "$failed" -eq 0 ] || exit 1
echo "language: passed"
