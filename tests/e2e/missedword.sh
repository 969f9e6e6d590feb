#!/usr/bin/env bash
# A game on Debian's Polish dictionary (wpolish) lost, and read over AT-SPI as a screen reader
# reads it: the lost window shows the word that was missed and names it with the loss. A list
# given after the program is played in its place.
#   missedword.sh PROGRAM [LIST]
list=${2:-/usr/share/dict/polish}
if [ ! -r "$list" ]; then
    echo "no word list $list (Debian's wpolish gives the dictionary): skipped"
    exit 77
fi
E2E_READER=missedword.py
source "$(dirname "$0")/atspi.sh" "$1" "$list"
