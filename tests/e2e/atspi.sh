#!/usr/bin/env bash
# The game played as a screen-reader user plays it: every command pressed through its AT-SPI
# action, the board, the misses and the scores read over AT-SPI, only the letters typed. The
# reader and the program meet on a private session bus of this test's own.
source "$(dirname "$0")/lib.sh"

here=$(cd "$(dirname "$0")" && pwd)
assets=$(cd "$here/../../assets/scores" && pwd)
cp "$assets"/High1.txt "$assets"/High2.txt "$assets"/High3.txt "$E2E_WORK"/
chmod u+w "$E2E_WORK"/High?.txt

# The server picks a display number no other server holds and says which: a number chosen by
# looking first could be taken by another suite on the machine in between.
numberfile="$E2E_WORK/display-number"
# -noreset: a server that resets when its last client leaves drops one that connects meanwhile.
Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp -noreset 9>"$numberfile" >/dev/null 2>&1 &
E2E_XVFB_PID=$!
for _ in $(seq 1 200); do
    [ -s "$numberfile" ] && break
    sleep 0.05
done
[ -s "$numberfile" ] || e2e_fail "Xvfb did not start"
export DISPLAY=":$(tr -d '\n' <"$numberfile")"
rm -f "$numberfile"
# The session bus and the accessibility bus it starts end with the reader; the interpreter is
# Debian's, which the Debian bindings are installed for.
dbus-run-session -- /usr/bin/python3 "$here/atspi.py" "$1" "$here/../../game/WordTable.cpp" "$E2E_WORK" \
    "$E2E_ARTIFACTS" || {
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || e2e_fail "the X server $DISPLAY went away under the test"
    e2e_fail "played over AT-SPI"
}
