"""The game heard through Orca, as a blind player hears it.

Usage: orca.py PROGRAM PRINT_WORDS WORK_DIR ARTIFACTS, on a display and a private session bus.
Starts speech-dispatcher with its dummy output and Orca with its default settings in a scratch
home of their own, plays by keys, and reads what Orca spoke from its debug log. Both end with
the test, by their process ids.
"""

import os
import re
import subprocess
import sys
import threading
import time
import tty

import atspi
from atspi import check, press, x_window

WORK, ARTIFACTS = atspi.WORK, atspi.ARTIFACTS
HOME = os.path.join(WORK, ".orca-home")
LOG = os.path.join(ARTIFACTS, "orca-debug.log")
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established'")
helpers = []  # processes, ended last first
terminal = []  # our end of the debug log's terminal and the thread that copies it


def scratch_environment():
    """Orca and speech-dispatcher keep their settings, caches and sockets in the test's working
    directory, so that they start from their defaults and leave nothing behind."""
    paths = {name: os.path.join(HOME, name.lower())
             for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                          "XDG_RUNTIME_DIR")}
    for path in paths.values():
        os.makedirs(path, mode=0o700, exist_ok=True)
    os.environ.update(paths)
    socket = os.path.join(paths["XDG_RUNTIME_DIR"], "speechd.sock")
    os.environ["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"
    # No sound card: the dummy module plays its wave to libao's null output.
    with open(os.path.join(paths["HOME"], ".libao"), "w") as libao:
        libao.write("default_driver=null\n")
    config = os.path.join(paths["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "speechd.conf"), "w") as conf:
        conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                   'AudioOutputMethod "libao"\n')
    return config, socket


def start_helpers():
    config, socket = scratch_environment()
    output = open(os.path.join(ARTIFACTS, "orca-helpers.log"), "w")
    helpers.append(subprocess.Popen(
        ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
         "--communication-method", "unix_socket", "--socket-path", socket,
         "--pid-file", os.path.join(HOME, "speechd.pid"), "--log-dir", ARTIFACTS],
        stdout=output, stderr=output))
    atspi.wait_for("speech-dispatcher's socket", lambda: os.path.exists(socket))
    helpers.append(subprocess.Popen(["orca", "--debug-file", debug_terminal()], stdout=output,
                                    stderr=output))
    atspi.wait_for("Orca to speak", lambda: spoken(0), seconds=60)


def debug_terminal():
    """A terminal for Orca's debug log, copied into LOG as it comes: a file that Orca opens
    itself gets its lines in blocks, and what it said last would wait for the next block; a
    terminal gets each line at once."""
    ours, orcas = os.openpty()
    tty.setraw(orcas)

    def copy():
        with open(LOG, "wb") as log:
            while True:
                try:
                    chunk = os.read(ours, 65536)
                except OSError:  # the terminal closed
                    break
                if not chunk:
                    break
                log.write(chunk)
                log.flush()

    copier = threading.Thread(target=copy, daemon=True)
    copier.start()
    terminal.extend([orcas, copier])
    return os.ttyname(orcas)


def stop_helpers():
    for helper in reversed(helpers):
        if helper.poll() is None:
            helper.terminate()
            try:
                helper.wait(timeout=10)
            except subprocess.TimeoutExpired:
                helper.kill()
                helper.wait()
    if terminal:
        orcas, copier = terminal
        os.close(orcas)
        copier.join(timeout=10)


def spoken(mark):
    """What Orca has spoken since the mark (a count of what it spoke before)."""
    try:
        with open(LOG, encoding="utf-8", errors="replace") as log:
            said = SPOKEN.findall(log.read())
    except FileNotFoundError:
        return []
    return said[mark:]


def hear(what, action, phrase, seconds=20):
    """Runs the action and waits for Orca to speak the phrase; it must be spoken exactly once,
    and nothing may be spoken that tells a later part of the game."""
    mark = len(spoken(0))
    action()
    saying = lambda: [utterance for utterance in spoken(mark) if phrase in utterance]
    atspi.wait_for(f'Orca to say "{phrase}" for {what}', saying, seconds)
    # Anything said twice would have been said by now.
    time.sleep(1.5)
    check(len(saying()) == 1, f'for {what} Orca said {spoken(mark)}, "{phrase}" not once')
    return spoken(mark)


def key(game_id, letter):
    return lambda: atspi.type_keys(game_id, letter.lower())


def boxes_of(word, letter):
    return [number for number, shown in enumerate(word, 1) if shown == letter]


def hit_phrase(word, letter, points):
    boxes = boxes_of(word, letter)
    numbers = ", ".join(map(str, boxes[:-1])) + " i " + str(boxes[-1]) if len(boxes) > 1 \
        else str(boxes[0])
    return f"{letter}: {'kratka' if len(boxes) == 1 else 'kratki'} {numbers}. Punkty: {points}."


def miss_phrase(letter, misses):
    return f"{letter}: pudło. Błędy: {misses} z 11."


def play():
    start_helpers()
    word = atspi.start_word()
    app = atspi.application()
    press(app, "Quellow", "NOWA GRA")
    hear("the game window", lambda: press(app, "Poziom Trudnosci", "ŁATWY"),
         "Kratki: pusta, pusta, pusta, pusta, pusta. Błędy: 0 z 11. Punkty: 0. Poziom: 1.")
    game_id = x_window(atspi.EASY)

    first = word[0]
    points = len(boxes_of(word, first))
    hear("a hit", key(game_id, first), hit_phrase(word, first, points))
    wrong = "X"  # in no Easy word
    said = hear("a miss", key(game_id, wrong), miss_phrase(wrong, 1))
    check(not any(phrase.startswith("Kratka") for phrase in said),
          f"Orca read a box as if the player were on it: {said}")

    # Where Am I, on the desktop layout's keypad Enter: the window and its board, not a box.
    board = ", ".join(letter if letter == first else "pusta" for letter in word)
    hear("Where Am I", lambda: subprocess.run(["xdotool", "key", "KP_Enter"], check=True),
         f"Kratki: {board}. Błędy: 1 z 11. Punkty: {points}. Poziom: 1.")

    rest = sorted(set(word) - {first})
    for letter in rest[:-1]:
        points += len(boxes_of(word, letter))
        hear(f"the hit {letter}", key(game_id, letter), hit_phrase(word, letter, points))
    points += len(boxes_of(word, rest[-1]))
    said = hear("the solved word", key(game_id, rest[-1]),
                f"Hasło {word} odgadnięte. Punkty: {points}. Poziom: 2.")
    check(not any(phrase.startswith(f"{rest[-1]}: ") for phrase in said),
          f"the hit that solved the word was told apart from it: {said}")

    # The points so far go to the high scores, at the top of the initial Easy table.
    press(app, atspi.EASY, "GŁÓWNE MENU")
    press(app, "Zapisanie wyniku", "TAK")
    name_box = atspi.entry_box(app, "Wpisywanie imienia", "Twoje imię", "Wpisz swoje imię")
    name_box.queryEditableText().setTextContents("Ola")
    hear("the save", lambda: press(app, "Wpisywanie imienia", "OK"), "Wynik zapisany: miejsce 1.")

    press(app, "Quellow", "NOWA GRA")
    hear("the game window again", lambda: press(app, "Poziom Trudnosci", "ŁATWY"),
         "Nowa Gra << Łatwy >> frame.")
    press(app, atspi.EASY, "ZNAM HASŁO")
    atspi.entry_box(app, "Znam hasło", "Hasło", "Wpisz w to miejce poprawne haslo")
    atspi.type_keys(x_window("Znam hasło"), "zzzzz")
    hear("the whole-word answer", lambda: press(app, "Znam hasło", "OK"),
         "Niestety. To nie jest poprawne hasło.")
    press(app, "Wradolenka", "OK")

    # The word drawn now is not known here, but no Easy word has a Q.
    game_id = x_window(atspi.EASY)
    for misses in range(1, 12):
        hear(f"miss {misses}", key(game_id, "q"), miss_phrase("Q", misses))
    said = hear("the loss", key(game_id, "q"), "Przegrałeś dialog.")
    check(not any("12 z 11" in phrase for phrase in said), f"the loss was told as a miss: {said}")

    press(app, "Przegrałeś", "GŁÓWNE MENU")
    press(app, "Quellow", "WYJŚCIE")
    check(atspi.PROCESS.wait(timeout=20) == 0, "the program did not end cleanly")


if __name__ == "__main__":
    sys.exit(atspi.run(play, "orca", stop_helpers))
