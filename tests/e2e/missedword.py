"""A game on a word list lost, read over AT-SPI: the lost window shows the word that was missed
and names it to a screen reader.

Usage: missedword.py PROGRAM PRINT_WORDS WORK_DIR ARTIFACTS LIST, on a display and a private
session bus. The Easy game is played by letters, the rarest in Polish words first, until it is
lost; the word shown must be a word of the list, and the very one the board was on: every letter
the board showed in its place, and no letter that missed.
"""

import os
import re
import subprocess
import sys

import atspi
from atspi import check, fresh, press, type_keys, wait_for, walk, window, x_window

LIST = os.path.abspath(sys.argv[5])
# Misses come before the word is solved, and a word solved on the way is no matter: the game
# goes on to the next, and so does this test.
LETTERS = "qxvjfhgbcdkmpwuynlstrzoiea"
BOARD = re.compile(r"Kratki: (.*)\. Błędy: (\d+) z 11\. Punkty: \d+\. Poziom: (\d+)\.")
LOST = "Przegrałeś"


def board(game):
    """The boxes (a letter, or None for an empty box), the misses and the level, as the game
    window describes its board to a reader."""
    description = fresh(game).description
    match = BOARD.fullmatch(description)
    check(match is not None, f"the game window describes its board as {description!r}")
    boxes = [None if box == "pusta" else box for box in match[1].split(", ")]
    return boxes, int(match[2]), int(match[3])


def lost_shown(app):
    return any(top is not None and fresh(top).name == LOST and atspi.showing(top) for top in app)


def lose(app, game, game_id):
    """Plays letters until the game is lost; returns the board just before the losing key and
    every letter guessed on its word."""
    for _ in range(5):
        guessed = set()
        for letter in LETTERS:
            before = board(game)

            def played():
                if lost_shown(app):
                    return "lost"
                now = board(game)
                return now if now != before else None

            type_keys(game_id, letter)
            guessed.add(letter.upper())
            after = wait_for(f'the key "{letter}" to be played', played)
            if after == "lost":
                check(before[1] == 11, f"lost after {before[1]} misses")
                return before[0], guessed
            if after[2] != before[2]:
                break  # solved: the next word starts on an empty board
        else:
            raise atspi.Failure(f"every letter played without a loss: {board(game)}")
    raise atspi.Failure("five words solved and none lost")


def in_list(word, path):
    """Whether the list writes the word as the game played it: in lower case, or in capitals
    (a name such as Toruń is left out of a list that has words in lower case)."""
    with open(path, encoding="utf-8", errors="replace") as words:
        return any(line.strip() in (word, word.lower()) for line in words)


def play():
    words = LIST
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    environment.pop("QT_QPA_PLATFORM", None)
    log = open(os.path.join(atspi.ARTIFACTS, "missedword.log"), "w")
    atspi.PROCESS = subprocess.Popen([atspi.PROGRAM, "--words", words], cwd=atspi.WORK,
                                     env=environment, stdout=log, stderr=log)
    x_window("Quellow")
    app = atspi.application()
    press(app, "Quellow", "NOWA GRA")
    press(app, "Poziom Trudnosci", "ŁATWY")
    game = window(app, atspi.EASY)
    boxes, guessed = lose(app, game, x_window(atspi.EASY))

    lost = window(app, LOST)
    lost_id = x_window(LOST)
    subprocess.run(["import", "-window", lost_id, os.path.join(atspi.ARTIFACTS, "missedword.png")],
                   check=False)
    labels = [obj for obj in walk(lost) if obj.getRoleName() == "label"]
    check(len(labels) == 1 and atspi.showing(labels[0]),
          f"the lost window shows no word: {atspi.tree(lost)}")
    shown = fresh(labels[0]).name
    check(shown.startswith("Hasło: "), f'the lost window shows "{shown}"')
    check(fresh(lost).description == shown,
          f'a reader is told "{lost.description}" with the loss, not "{shown}"')
    word = shown.removeprefix("Hasło: ")
    check(len(word) == len(boxes), f'"{word}" is no word of {len(boxes)} letters')
    for place, (letter, box) in enumerate(zip(word, boxes), 1):
        check(box == (letter if letter in guessed else None),
              f'"{word}" is not the word missed: box {place} showed {box}, '
              f'letters guessed {sorted(guessed)}')
    check(in_list(word, words), f'"{word}" is no word of {words}')
    print(f'lost on "{word}", shown and told')

    press(app, LOST, "GŁÓWNE MENU")
    press(app, "Quellow", "WYJŚCIE")
    check(atspi.PROCESS.wait(timeout=20) == 0, "the program did not end cleanly")


if __name__ == "__main__":
    sys.exit(atspi.run(play, "missedword"))
