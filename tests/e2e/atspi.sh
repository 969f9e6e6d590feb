#!/usr/bin/env bash
# The game played as a screen-reader user plays it: every command pressed through its AT-SPI
# action, the board, the misses and the scores read over AT-SPI, only the letters typed. The
# reader and the program meet on a private session bus of this test's own. Another reader's script
# (E2E_READER, beside this one) may take the place of ours, and takes the arguments after the
# program besides.
source "$(dirname "$0")/lib.sh"

here=$(cd "$(dirname "$0")" && pwd)
assets=$(cd "$here/../../assets/scores" && pwd)
cp "$assets"/High1.txt "$assets"/High2.txt "$assets"/High3.txt "$E2E_WORK"/
chmod u+w "$E2E_WORK"/High?.txt

e2e_start_display
# The session bus and the accessibility bus it starts end with the reader; the interpreter is
# Debian's, which the Debian bindings are installed for.
dbus-run-session -- /usr/bin/python3 "$here/${E2E_READER:-atspi.py}" "$1" "$E2E_WORDS" \
    "$E2E_WORK" "$E2E_ARTIFACTS" "${@:2}" || {
    kill -0 "$DISPLAY_XVFB_PID" 2>/dev/null || e2e_fail "the X server $DISPLAY went away under the test"
    e2e_fail "played over AT-SPI"
}
