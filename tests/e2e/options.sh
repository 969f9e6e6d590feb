#!/usr/bin/env bash
# The command line, without a display, in English (a C locale): --help and --version print on
# standard output and end with success, a wrong option or argument is told on standard error and
# ends with status 2, and so is a word list that cannot be read; a list that can is read and
# reported (what each difficulty plays, what was left out), before the display is missed
# (status 1).
#   options.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/home"
failed=0
# Word lists: twelve Easy words and a line that is no word, and files that are no list.
{
    printf '%s\n' pompa radio robak fotel szafa zegar worek pauza dzban szyba trawa rower
    printf 'ż-1\n'
} >"$work/good.txt"
# Twelve Easy words and twenty lines that are no word, of which standard error names the first
# ten unless asked for all.
{
    printf '%s\n' pompa radio robak fotel szafa zegar worek pauza dzban szyba trawa rower
    for i in $(seq 1 20); do printf 'słowo%d\n' "$i"; done
} >"$work/many.txt"
mkdir "$work/folder"
mkfifo "$work/fifo"
printf 'pompa\n\0' >"$work/binary"
truncate -s 1025M "$work/large"
# Five letters of ISO-8859-2: "śruba", whose ś is a symbol in Windows-1250.
printf 'pompa\n\xb6ruba\n' >"$work/latin2.txt"

# run ARGUMENTS...: the program on them, its standard output and error in $work/out and
# $work/err. No display of any kind, not even the offscreen one a package build tests on: a good
# list goes on to start the game, which must then stop for want of a display, not play on.
run() {
    (cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME \
        -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 HOME="$work/home" "$program" "$@" \
        >"$work/out" 2>"$work/err")
}

# case|arguments|exit status|stream that speaks (out or err)|text it holds
while IFS='|' read -r case arguments expected stream text; do
    # shellcheck disable=SC2086 # the arguments, split as a shell would
    run $arguments
    status=$?
    silent=$([ "$stream" = out ] && echo err || echo out)
    if [ "$status" != "$expected" ] || ! grep -qF -- "$text" "$work/$stream" ||
        [ -s "$work/$silent" ]; then
        echo "FAIL: $case: status $status, standard output:"
        cat "$work/out"
        echo "standard error:"
        cat "$work/err"
        failed=1
    fi
done <<CASES
help|--help|0|out|Usage: wradolenka
help names the score folder|--help|0|out|$work/home/.local/share/wradolenka
help names the manual|-h|0|out|man 6 wradolenka
version|--version|0|out|wradolenka $version
short version|-v|0|out|wradolenka $version
unknown option|--bogus|2|err|Unknown option 'bogus'
unknown option among known ones|--version -x|2|err|Unknown option 'x'
argument|słowo|2|err|unexpected argument 'słowo'
Qt's option without its value|-platform|2|err|Missing value after '-platform'
help names the word list|--help|0|out|-w, --words FILE
word list without its file|--words|2|err|Missing value after '--words'
all left out without a list|--all-left-out|2|err|--all-left-out goes with --words FILE
help names the dictionary|--help|0|out|--words /usr/share/dict/polish
word list missing|--words $work/none.txt|2|err|cannot read the word list '$work/none.txt': no such file
word list a folder|-w $work/folder|2|err|'$work/folder': it is a folder
word list a FIFO, never waited on|--words $work/fifo|2|err|'$work/fifo': it is not a plain file
word list a device|--words /dev/zero|2|err|'/dev/zero': it is not a plain file
word list binary|--words $work/binary|2|err|it is not text (it holds a NUL byte)
word list too large|--words $work/large|2|err|'$work/large': it is larger than 1 GiB
word list read before the display|--words $work/good.txt|1|err|wradolenka: $work/good.txt: a word list in UTF-8
word list's encoding told|--words $work/latin2.txt|1|err|wradolenka: $work/latin2.txt: a word list in ISO-8859-2
word list's words told|--words $work/good.txt|1|err|wradolenka: Easy plays the 12 words of the list
word list's line that is no word told|-w $work/good.txt|1|err|wradolenka:   line 13 'ż-1': '-' is not a letter A to Z or a Polish letter
word list's tenth line that is no word told|-w $work/many.txt|1|err|line 22 'słowo10': '1' is not a letter A to Z or a Polish letter
word list's other lines counted|-w $work/many.txt|1|err|wradolenka:   and 10 more
word list's option to name them all told|-w $work/many.txt|1|err|wradolenka: --all-left-out names every line left out
word list's lines all named|-w $work/many.txt --all-left-out|1|err|line 32 'słowo20': '2' is not a letter A to Z or a Polish letter
word list's short difficulty told|-w $work/good.txt|1|err|Medium plays its own words: the list has 0 words of 6 letters, 12 are needed
CASES
# However many lines are left out, standard error names ten of each group, or all of them.
for all in "" --all-left-out; do
    run -w "$work/many.txt" ${all:+"$all"}
    named=$(grep -c "is not a letter" "$work/err")
    if [ "$named" != "$([ -n "$all" ] && echo 20 || echo 10)" ] ||
        { [ -n "$all" ] && grep -q -- "--all-left-out names" "$work/err"; }; then
        echo "FAIL: ${all:-by default}, $named lines named:"
        cat "$work/err"
        failed=1
    fi
done
# The system's dictionary, where Debian's wpolish is installed (the test scripts install it):
# every difficulty plays it, and the report stays short, a line for each group of words that are
# no fault of a dictionary: the encoding, three difficulties, twelve lines for the lines that are
# no word, three groups, the option that names them all and the missing display make 21.
if [ -f /usr/share/dict/polish ]; then
    run --words /usr/share/dict/polish
    status=$?
    for difficulty in Easy Medium Hard; do
        grep -q "^wradolenka: $difficulty plays the [0-9]* words of the list$" "$work/err" ||
            failed=1
    done
    if [ "$status" != 1 ] || [ "$(wc -l <"$work/err")" -gt 21 ] ||
        ! grep -q "^wradolenka: [0-9]* names and abbreviations: lines 6 'Aachen', " "$work/err"; then
        failed=1
    fi
    [ "$failed" -eq 0 ] || { echo "FAIL: the dictionary, status $status:"; cat "$work/err"; }
fi
[ "$failed" -eq 0 ] || exit 1
echo "options: passed"
