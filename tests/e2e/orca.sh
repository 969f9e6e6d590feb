#!/usr/bin/env bash
# The game heard through the screen reader Orca, with its default settings: every hit, miss,
# word, loss, message and save is spoken once, as it happens. Orca, speech-dispatcher and the
# accessibility bus run on a private session bus of this test's own and end with it.
E2E_READER=orca.py
source "$(dirname "$0")/atspi.sh"
