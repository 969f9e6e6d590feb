"""X11 requests the end-to-end tests make as the window manager or the player would.

    xwin.py close ID                 the close box: WM_DELETE_WINDOW to ID, from the window manager
                                     where one runs
    xwin.py above ID BELOW           ID is stacked above BELOW by the window manager
    xwin.py owner ID OWNER           ID is transient for OWNER
    xwin.py icon ID                  ID carries an icon in _NET_WM_ICON
    xwin.py contrast PNG X Y W H MIN the darkest and lightest pixels of that part of the picture
                                     differ by at least the contrast ratio MIN
    xwin.py inked PNG X Y W H MIN    the dark pixels of that part span MIN pixels across or more
    xwin.py keys TEXT                every character of TEXT on a key of its own, bound for as long
                                     as the display runs; prints the keys' names for xdotool key
    xwin.py keysyms NAME...          the same for keysyms named as X names them (zabovedot), as a
                                     keyboard layout gives them rather than as Unicode keysyms
"""
import subprocess
import sys

from Xlib import X, XK, display, protocol


def fail(message):
    print(f"xwin: {message}", file=sys.stderr)
    sys.exit(1)


def close(d, window):
    delete = d.intern_atom("WM_DELETE_WINDOW")
    if delete not in (window.get_wm_protocols() or []):
        fail("the window does not take WM_DELETE_WINDOW")
    root = d.screen().root
    if root.get_full_property(d.intern_atom("_NET_SUPPORTING_WM_CHECK"), X.AnyPropertyType):
        # As the close box does: the window manager sends WM_DELETE_WINDOW, with its own
        # timestamp of the player's action.
        event = protocol.event.ClientMessage(window=window,
                                             client_type=d.intern_atom("_NET_CLOSE_WINDOW"),
                                             data=(32, [X.CurrentTime, 2, 0, 0, 0]))
        root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    else:
        event = protocol.event.ClientMessage(window=window,
                                             client_type=d.intern_atom("WM_PROTOCOLS"),
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
    # A round trip, not a flush: the connection is closed right after, and a request still
    # queued at the server when its client goes can be dropped with the client.
    d.sync()


def above(d, window, below):
    root = d.screen().root
    stacking = root.get_full_property(d.intern_atom("_NET_CLIENT_LIST_STACKING"), X.AnyPropertyType)
    order = list(stacking.value) if stacking else []
    if window.id not in order or below.id not in order:
        fail(f"not both managed: {window.id:#x}, {below.id:#x} in {[hex(i) for i in order]}")
    if order.index(window.id) < order.index(below.id):
        fail(f"{window.id:#x} is below {below.id:#x}")


def owner(d, window, expected):
    transient = window.get_wm_transient_for()
    if transient is None or transient.id != expected.id:
        fail(f"transient for {transient.id if transient else None}, expected {expected.id:#x}")


def icon(d, window):
    prop = window.get_full_property(d.intern_atom("_NET_WM_ICON"), X.AnyPropertyType)
    if prop is None or len(prop.value) < 2 + 16 * 16:
        fail("no _NET_WM_ICON")


def luminance(rgb):
    def channel(c):
        c = c / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def pixels(png, x, y, w, h):
    text = subprocess.run(["convert", png, "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                           "-depth", "8", "txt:-"], capture_output=True, text=True, check=True).stdout
    for line in text.splitlines()[1:]:
        column = int(line.split(",", 1)[0])
        colour = line.split("(", 1)[1].split(")", 1)[0].split(",")[:3]
        yield column, luminance([float(c) for c in colour])


def inked(png, x, y, w, h, minimum):
    columns = [column for column, level in pixels(png, x, y, w, h) if level < 0.2]
    span = max(columns) - min(columns) + 1 if columns else 0
    if span < minimum:
        fail(f"text spans {span} pixels at {w}x{h}+{x}+{y} of {png}, expected at least {minimum}")


def contrast(png, x, y, w, h, minimum):
    levels = [level for _, level in pixels(png, x, y, w, h)]
    if not levels:
        fail(f"nothing at {w}x{h}+{x}+{y} of {png}")
    ratio = (max(levels) + 0.05) / (min(levels) + 0.05)
    if ratio < minimum:
        fail(f"contrast {ratio:.2f}:1 at {w}x{h}+{x}+{y} of {png}, expected at least {minimum}:1")


# A letter the keyboard map lacks is bound to a spare key before anything is typed, and stays
# bound. Binding a key for one letter and unbinding it right after, as xdotool type does, races
# a busy program: told that the map changed, the program reads the whole map again, and by
# then the key may be unbound or bound to the next letter, so the letter never arrives.
def keys(text):
    # Unicode keysyms; below U+0100 X gives the keysyms of the ordinary keys.
    bind([ord(char) if ord(char) < 0x100 else 0x1000000 + ord(char) for char in text])
    print(" ".join(f"U{ord(char):04X}" for char in text))


def keysyms(names):
    # The Polish letters' keysyms are Latin-2's.
    XK.load_keysym_group("latin2")
    codes = [XK.string_to_keysym(name) for name in names]
    for name, keysym in zip(names, codes):
        if keysym == X.NoSymbol:
            fail(f"no keysym is named {name}")
    bind(codes)
    print(" ".join(names))


def bind(keysyms):
    d = display.Display()
    first = d.display.info.min_keycode
    rows = d.get_keyboard_mapping(first, d.display.info.max_keycode - first + 1)
    spare = [first + i for i, row in enumerate(rows) if not any(row)]
    bound = set()
    for keysym in keysyms:
        if keysym in bound or d.keysym_to_keycode(keysym):
            continue
        bound.add(keysym)
        if not spare:
            fail(f"no spare key left for {keysym:#x}")
        keycode = spare.pop(0)
        d.change_keyboard_mapping(keycode, [(keysym, keysym)])
        # The server's map, read back, holds the letter before any key is pressed.
        d.sync()
        if d.get_keyboard_mapping(keycode, 1)[0][0] != keysym:
            fail(f"the key {keycode} did not take {keysym:#x}")
    d.close()


def main():
    action, args = sys.argv[1], sys.argv[2:]
    if action == "keys":
        keys(args[0])
        return
    if action == "keysyms":
        keysyms(args)
        return
    if action in ("contrast", "inked"):
        {"contrast": contrast, "inked": inked}[action](args[0], *(int(a) for a in args[1:5]),
                                                     float(args[5]))
        return
    d = display.Display()
    windows = [d.create_resource_object("window", int(a, 0)) for a in args]
    {"close": close, "above": above, "owner": owner, "icon": icon}[action](d, *windows)
    d.close()


main()
