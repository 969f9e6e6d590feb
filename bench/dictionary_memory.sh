#!/usr/bin/env bash
# The game's memory at its peak in a fresh process, started with no display (it reads its list,
# then exits for want of a window), with the system's Polish dictionary and with a list of twelve
# words; the target: the dictionary takes at most 8 MiB more.   bench/dictionary_memory.sh BUILD_DIR
set -euo pipefail
build=${1:?build directory}
dictionary=/usr/share/dict/polish
if [ ! -r "$dictionary" ]; then
    echo "dictionary memory: skipped, $dictionary is missing (Debian package wpolish)"
    exit 0
fi
twelve=$(mktemp)
trap 'rm -f "$twelve"' EXIT
printf '%s\n' pompa radio lampa kotek myszy żabka łódka sanki narty korek słowo biurko >"$twelve"
python3 - "$build/wradolenka" "$dictionary" "$twelve" <<'PYTHON'
import os, subprocess, sys

game, lists = sys.argv[1], sys.argv[2:]
environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}

def peak(words):
    child = subprocess.Popen([game, "--words", words], env=environment,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    told = child.stderr.read().decode()
    _, _, usage = os.wait4(child.pid, 0)
    if "no display" not in told:
        sys.exit(f"dictionary memory: the game did not read {words} and stop for want of a display")
    return usage.ru_maxrss / 1024  # MiB

dictionary, twelve = (peak(words) for words in lists)
print(f"dictionary memory: {dictionary:.1f} MiB at its peak, twelve words {twelve:.1f} MiB, "
      f"{dictionary - twelve:.1f} MiB more (target: at most 8)")
PYTHON
