"""The game read and played over AT-SPI, as a screen reader does it.

Usage: atspi.py PROGRAM PRINT_WORDS WORK_DIR ARTIFACTS, on a display and a private session bus.
Commands are pressed only through their accessible actions; letters are typed as keys, which
is how a blind player guesses. Fails with a message naming what a reader could not do.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM, PRINT_WORDS, WORK, ARTIFACTS = map(os.path.abspath, sys.argv[1:5])
EASY = "Nowa Gra << Łatwy >>"

events = []


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def pump(seconds=0.05):
    """Lets the events of the program arrive."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(what, probe, seconds=20):
    """Waits for what a slow program may take a while to do; fails naming it."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            result = probe()
        except Failure:
            raise
        except Exception:  # objects come and go while windows open and close
            result = None
        if result:
            return result
        pump(0.1)
    raise Failure(f"timed out waiting for {what}")


def fresh(obj):
    obj.clear_cache()
    return obj


def walk(obj):
    yield obj
    for child in obj:
        if child is not None:
            yield from walk(child)


def find(root, role, name=None):
    for obj in walk(root):
        if obj.getRoleName() == role and (name is None or fresh(obj).name == name):
            return obj
    return None


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def window(app, name):
    """The showing top-level window of the program with this name."""
    def probe():
        for top in app:
            if top is not None and fresh(top).name == name and showing(top):
                return top
        return None
    return wait_for(f'window "{name}"', probe)


def windows_shown(app):
    return sorted(fresh(top).name for top in app if top is not None and showing(top))


def press(app, window_name, button):
    """Presses a command through its action, as a screen reader does."""
    top = window(app, window_name)
    obj = find(top, "push button", button)
    check(obj is not None, f'no push button "{button}" in "{window_name}": {tree(top)}')
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, f'"{button}" offers {names}, no press action')
    action.doAction(names.index("Press"))
    pump(0.3)


def tree(root):
    """The window as a reader lists it, for failure messages."""
    return "\n".join(f"{obj.getRoleName()} '{obj.name}' '{obj.description}'" for obj in walk(root))


def type_keys(window_id, keys):
    # Each letter on a key that stays bound, as the other end-to-end tests type (xwin.py keys).
    names = subprocess.run([sys.executable, os.path.join(os.path.dirname(__file__), "xwin.py"),
                            "keys", keys], capture_output=True, text=True, check=True).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=False)
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)
    pump(0.4)


def x_window(caption):
    def probe():
        if PROCESS.poll() is not None:
            raise Failure(f"the program ended with status {PROCESS.returncode}")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(PROCESS.pid),
                                "--name", ""], capture_output=True, text=True).stdout.split()
        for wid in found:
            name = subprocess.run(["xdotool", "getwindowname", wid], capture_output=True,
                                  text=True).stdout.strip()
            if name == caption:
                return wid
        return None
    return wait_for(f'X window "{caption}"', probe)


def on_event(event):
    try:
        events.append((event.type, event.source.name, event.source.getRoleName(),
                       event.source.description, str(event.any_data)))
    except Exception:
        pass


def events_since(mark, kind):
    return [e for e in events[mark:] if e[0].startswith(kind)]


def expect_tree(top, role, entries):
    """Every (role, name) is in the window's tree; no command can take the focus."""
    check(top.getRoleName() == role, f'"{top.name}" is a {top.getRoleName()}, expected a {role}')
    present = {(obj.getRoleName(), fresh(obj).name) for obj in walk(top)}
    for entry in entries:
        check(entry in present, f'"{top.name}" lacks {entry}: {tree(top)}')
    for obj in walk(top):
        if obj.getRoleName() == "push button":
            check(not obj.getState().contains(pyatspi.STATE_FOCUSABLE),
                  f'"{obj.name}" can take the focus')
            action = obj.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            check(names == ["Press"], f'"{obj.name}" offers {names}, expected a press only')


def entry_box(app, dialog, name, prompt):
    """The dialog's edit box: named by what to type, labelled by its prompt, beside OK and ANULUJ."""
    top = window(app, dialog)
    expect_tree(top, "dialog", [("text", name), ("push button", "OK"), ("push button", "ANULUJ")])
    box = find(top, "text", name)
    labels = [r.getTarget(0).name for r in box.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    check(labels == [prompt], f"{name} is labelled by {labels}")
    return box


def start_word():
    """Starts the program within one calendar second, so that its first word is known."""
    global PROCESS
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    environment.pop("QT_QPA_PLATFORM", None)
    log = open(os.path.join(ARTIFACTS, "atspi.log"), "w")
    for _ in range(10):
        before = int(time.time())
        PROCESS = subprocess.Popen([PROGRAM], cwd=WORK, env=environment, stdout=log, stderr=log)
        x_window("Quellow")
        if int(time.time()) == before:
            # The Easy word, drawn by the game's own code for that second.
            return subprocess.run([PRINT_WORDS, str(before)], capture_output=True, text=True,
                                  check=True).stdout.split()[0]
        PROCESS.kill()
        PROCESS.wait()
    raise Failure("the program never started within one second (see atspi.log)")


def application():
    def probe():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == PROCESS.pid:
                return app
        return None
    return wait_for("the program on the accessibility bus", probe)


def play():
    word = start_word()
    app = application()
    for kind in ("object:property-change:accessible-description",
                 "object:property-change:accessible-name", "object:text-changed", "window:",
                 "object:state-changed:showing"):
        pyatspi.Registry.registerEventListener(on_event, kind)

    menu = window(app, "Quellow")
    expect_tree(menu, "frame", [("push button", "NOWA GRA"), ("push button", "WYNIKI"),
                                ("push button", "AUTORZY"), ("push button", "WYJŚCIE")])

    press(app, "Quellow", "NOWA GRA")
    wait_for("only the difficulty window shown",
             lambda: windows_shown(app) == ["Poziom Trudnosci"])
    press(app, "Poziom Trudnosci", "ŁATWY")

    game = window(app, EASY)
    boxes = [f"Kratka {n}" for n in range(1, 6)]
    expect_tree(game, "frame", [("push button", "ZNAM HASŁO"), ("push button", "POWRÓT"),
                                ("push button", "GŁÓWNE MENU")] + [("text", b) for b in boxes])
    gallows = find(game, "label", "Poziom wradolenki :")
    check(gallows is not None, f"no gallows caption: {tree(game)}")
    misses = lambda count: fresh(gallows).description == f"Błędy: {count} z 11"
    wait_for("the gallows to read no miss", lambda: misses(0))

    # The boxes are read, never written, by a reader.
    first = find(game, "text", "Kratka 1")
    check(not first.getState().contains(pyatspi.STATE_EDITABLE), "box 1 is editable")
    try:
        first.queryEditableText().setTextContents("X")
        pump(0.3)
    except NotImplementedError:
        pass
    check(first.queryText().getText(0, -1) == "", "a reader wrote into box 1")

    game_id = x_window(EASY)
    mark = len(events)
    type_keys(game_id, "qqq")
    wait_for("the gallows to read three misses", lambda: misses(3))
    wait_for("the window to describe the board with three misses",
             lambda: "Błędy: 3 z 11." in fresh(game).description)
    wait_for("an event telling the third miss",
             lambda: [e for e in events_since(mark, "object:property-change:accessible-description")
                      if e[3] == "Błędy: 3 z 11"])

    letter = word[0]
    mark = len(events)
    type_keys(game_id, letter.lower())
    wait_for(f"box 1 to read the hit {letter}", lambda: first.queryText().getText(0, -1) == letter)
    wait_for("the hit announced",
             lambda: [e for e in events_since(mark, "object:state-changed:showing")
                      if e[2] == "notification" and e[1].startswith(f"{letter}: kratk")])
    check(not [e for e in events_since(mark, "object:text-changed") if e[1].startswith("Kratka")],
          "a box told its change, and a reader would take the box for the focus")
    wait_for("an event telling the points",
             lambda: [e for e in events_since(mark, "object:property-change:accessible-name")
                      if e[2] == "label" and e[3] == "Punkty"])

    # Nine misses more make twelve: the loss.
    mark = len(events)
    type_keys(game_id, "q" * 9)
    lost = window(app, "Przegrałeś")
    check(lost.getRoleName() == "dialog", f"the lost window is a {lost.getRoleName()}")
    wait_for("the loss announced by its window",
             lambda: [e for e in events_since(mark, "window:activate") if e[1] == "Przegrałeś"])
    press(app, "Przegrałeś", "JESZCZE RAZ")
    window(app, EASY)
    wait_for("the board to come back without misses", lambda: misses(0))

    # The whole word, typed into its named box and sent by OK's action.
    press(app, EASY, "ZNAM HASŁO")
    entry = entry_box(app, "Znam hasło", "Hasło", "Wpisz w to miejce poprawne haslo")
    type_keys(x_window("Znam hasło"), word.lower())
    wait_for("the typed word in Hasło", lambda: entry.queryText().getText(0, -1) == word.lower())
    mark = len(events)
    press(app, "Znam hasło", "OK")
    message = window(app, "Wradolenka")
    wait_for("the completed word announced by the level",
             lambda: [e for e in events_since(mark, "object:property-change:accessible-name")
                      if e[1] == "2" and e[3] == "Poziom"])
    check(find(message, "label", "Bardzo dobrze! Odgadłeś hasło") is not None,
          f"the message reads: {tree(message)}")
    press(app, "Wradolenka", "OK")

    # Save: GŁÓWNE MENU, TAK, a name, OK.
    press(app, EASY, "GŁÓWNE MENU")
    press(app, "Zapisanie wyniku", "TAK")
    name_box = entry_box(app, "Wpisywanie imienia", "Twoje imię", "Wpisz swoje imię")
    name_box.queryEditableText().setTextContents("Ola")
    pump(0.3)
    press(app, "Wpisywanie imienia", "OK")
    window(app, "Quellow")

    # The high scores, each tied to its difficulty and place.
    press(app, "Quellow", "WYNIKI")
    viewer = window(app, "Wyniki")
    expect_tree(viewer, "frame", [("push button", "POWRÓT"), ("label", "Ola")])
    cells = {(obj.name, fresh(obj).description) for obj in walk(viewer)
             if obj.getRoleName() == "label"}
    # The loss took the hit's points; the whole word then earned one for each of the five boxes.
    check(("Ola", "Łatwy, miejsce 1") in cells, f"the new entry reads: {tree(viewer)}")
    check(("5", "Łatwy, miejsce 1, punkty") in cells, f"the new score reads: {tree(viewer)}")
    check(("Anonim", "Łatwy, miejsce 2") in cells, f"the second place reads: {tree(viewer)}")
    press(app, "Wyniki", "POWRÓT")

    press(app, "Quellow", "WYJŚCIE")
    check(PROCESS.wait(timeout=20) == 0, "the program did not end cleanly")


def run(play, name, cleanup=lambda: None):
    """Plays, and on failure prints why and leaves a screenshot NAME-failure.png; the program and
    whatever cleanup stops end either way."""
    global PROCESS
    PROCESS = None
    try:
        play()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        shot = os.path.join(ARTIFACTS, f"{name}-failure.png")
        subprocess.run(["import", "-window", "root", shot], check=False)
        return 1
    finally:
        if PROCESS is not None and PROCESS.poll() is None:
            PROCESS.kill()
            PROCESS.wait()
        cleanup()
    return 0


if __name__ == "__main__":
    sys.exit(run(play, "atspi"))
