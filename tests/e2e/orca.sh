#!/usr/bin/env bash
# The game heard through the screen reader Orca, with its default settings: every hit, miss,
# word, loss, message and save is spoken once, as it happens. Orca, speech-dispatcher and the
# accessibility bus run on a private session bus of this test's own and end with it.
source "$(dirname "$0")/lib.sh"

here=$(cd "$(dirname "$0")" && pwd)
assets=$(cd "$here/../../assets/scores" && pwd)
cp "$assets"/High1.txt "$assets"/High2.txt "$assets"/High3.txt "$E2E_WORK"/
chmod u+w "$E2E_WORK"/High?.txt

e2e_start_display
dbus-run-session -- /usr/bin/python3 "$here/orca.py" "$1" "$E2E_WORDS" "$E2E_WORK" \
    "$E2E_ARTIFACTS" || {
    kill -0 "$DISPLAY_XVFB_PID" 2>/dev/null || e2e_fail "the X server $DISPLAY went away under the test"
    e2e_fail "heard through Orca"
}
