#!/usr/bin/env bash
# The command line, without a display: --help and --version print on standard output and end
# with success, a wrong option or argument is told on standard error and ends with status 2.
#   options.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/home"
failed=0

# case|arguments|exit status|stream that speaks (out or err)|text it holds
while IFS='|' read -r case arguments expected stream text; do
    # shellcheck disable=SC2086 # the arguments, split as a shell would
    (cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME="$work/home" \
        "$program" $arguments >"$work/out" 2>"$work/err")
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
CASES
[ "$failed" -eq 0 ] || exit 1
echo "options: passed"
