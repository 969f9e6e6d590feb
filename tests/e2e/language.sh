#!/usr/bin/env bash
# The command line in the player's language, without a display: Polish under a Polish locale,
# English under C and under a language the program has no catalogue of, the locale read as any
# Linux program reads it (LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG; the locale C is
# English whatever LANGUAGE says, C.UTF-8 is not). Qt's own texts (its parser's errors) follow.
# The plural forms are Qt's: lists of 1, 2, 5, 22 and 112 words.
#   language.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/home"
failed=0
# N.txt: N different words of five letters.
for count in 1 2 5 22 112; do
    printf '%s\n' {a..e}{a..z}{a..z}pp | head -n "$count" >"$work/$count.txt"
done
printf 'crème\n' >"$work/creme.txt"

# locale (variables set)|arguments|stream that speaks (out or err)|a line it prints
while IFS='|' read -r locale arguments stream text; do
    # shellcheck disable=SC2086 # the variables and the arguments, split as a shell would
    (cd "$work" && exec env -i HOME="$work/home" $locale "$program" $arguments \
        >"$work/out" 2>"$work/err")
    if ! grep -qxF -- "$text" "$work/$stream"; then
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
LANG=C.UTF-8|-w $work/1.txt|err|wradolenka: Easy plays its own words: the list has 1 word of 5 letters, 12 are needed
LANG=C.UTF-8|-w $work/2.txt|err|wradolenka: Easy plays its own words: the list has 2 words of 5 letters, 12 are needed
LANG=C.UTF-8|-w $work/5.txt|err|wradolenka: Easy plays its own words: the list has 5 words of 5 letters, 12 are needed
LANG=C.UTF-8|-w $work/22.txt|err|wradolenka: Easy plays the 22 words of the list
LANG=C.UTF-8|-w $work/112.txt|err|wradolenka: Easy plays the 112 words of the list
LANG=pl_PL.UTF-8|-w $work/1.txt|err|wradolenka: Łatwy: słowa gry (na liście jest 1 słowo z 5 liter, potrzeba co najmniej 12)
LANG=pl_PL.UTF-8|-w $work/2.txt|err|wradolenka: Łatwy: słowa gry (na liście są 2 słowa z 5 liter, potrzeba co najmniej 12)
LANG=pl_PL.UTF-8|-w $work/5.txt|err|wradolenka: Łatwy: słowa gry (na liście jest 5 słów z 5 liter, potrzeba co najmniej 12)
LANG=pl_PL.UTF-8|-w $work/22.txt|err|wradolenka: Łatwy: 22 słowa z listy
LANG=pl_PL.UTF-8|-w $work/112.txt|err|wradolenka: Łatwy: 112 słów z listy
LANG=C.UTF-8|-w $work/creme.txt|err|wradolenka:   line 1 'crème': 'è' is not a letter A to Z or a Polish letter
LANG=pl_PL.UTF-8|-w $work/creme.txt|err|wradolenka:   wiersz 1 „crème”: znak „è” nie jest literą od A do Z ani polską literą
LANG=pl_PL.UTF-8||err|wradolenka: brak ekranu, na którym można otworzyć okno gry (czy DISPLAY lub WAYLAND_DISPLAY są ustawione?)
CASES
[ "$failed" -eq 0 ] || exit 1
echo "language: passed"
