# Shared by the end-to-end scripts: the built program in a real X window under Xvfb, driven
# with xdotool as a player would drive it. Source it, then call e2e_start with the program.
#
#   e2e_start PROGRAM [ARG...]   start Xvfb and the game in its score folder ($E2E_WORK)
#   e2e_launch PROGRAM [ARG...]  the same without waiting for the main menu
#   e2e_start_display            start only Xvfb (e2e_start does when it is not running yet)
#   e2e_window CAPTION           id of the visible window with that exact caption (waits for it)
#   e2e_press CAPTION LABEL      left click on the picture button LABEL of that window
#   e2e_click CAPTION X Y        left click at client position X,Y of that window
#   e2e_type CAPTION TEXT        type TEXT into that window (pointer rests on it, as a player's)
#   e2e_key CAPTION KEY...       press named keys (xdotool names: Return, q, ...)
#   e2e_keysyms CAPTION NAME...  press the keys of these keysyms (zabovedot, Lstroke, ...), as a
#                                keyboard layout gives them, each bound to a key of its own first
#   e2e_expect_visible CAP...    the visible windows of the program are exactly these captions
#   e2e_expect_file NAME HEX     file NAME in the working directory holds exactly these bytes
#   e2e_screenshot NAME          save a PNG of the screen to $E2E_ARTIFACTS/NAME.png
#   e2e_wait_exit STATUS         wait for the program to end and check its exit status
#   e2e_words SECOND             the Easy, Medium and Hard words, in lower case on one line, that
#                                a game started in calendar second SECOND draws first
#   e2e_fail MESSAGE             screenshot, print and stop with failure
# Under a window manager (see the functions at the end of this file):
#   e2e_start_wm                 start openbox on the test display, before e2e_start
#   e2e_close CAPTION            the close box, as the window manager's WM_DELETE_WINDOW message
#   e2e_activate CAPTION         make a window active as a task-bar click does
#   e2e_alt_tab                  Alt+Tab, as the player presses it
#   e2e_click_title CAPTION      click the title bar of that window's frame
#   e2e_active                   caption of the window the window manager has active
#   e2e_expect_above TOP BOTTOM  window TOP is stacked above window BOTTOM
#   e2e_window_shot CAPTION NAME save a PNG of that window's client area, print its path
# Captions are matched exactly; Polish captions work (UTF-8).

set -euo pipefail

E2E_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# ctest names the build tree's folder; a script run by hand uses the same folder of the default
# build, so that nothing lands in the source tree.
E2E_ARTIFACTS=${E2E_ARTIFACTS:-$E2E_LIB_DIR/../../build/tests/e2e-artifacts}
E2E_NAME=$(basename "${0%.sh}")
mkdir -p "$E2E_ARTIFACTS"
# The game's own score folder is the working directory when that holds a table, and otherwise
# "wradolenka" in XDG_DATA_HOME: here that is $E2E_WORK as well, so a start in an empty one
# finds the initial tables there, as a player's first start does, and nothing goes elsewhere.
E2E_DATA=$(mktemp -d)
E2E_WORK=$E2E_DATA/wradolenka
mkdir "$E2E_WORK"
export XDG_DATA_HOME=$E2E_DATA
E2E_PID=
E2E_WM_PID=
source "$E2E_LIB_DIR/../display.sh"

e2e_cleanup() {
    [ -n "$E2E_PID" ] && kill "$E2E_PID" 2>/dev/null || true
    [ -n "$E2E_WM_PID" ] && kill "$E2E_WM_PID" 2>/dev/null || true
    display_stop
    rm -rf "$E2E_DATA"
}
trap e2e_cleanup EXIT

e2e_fail() {
    e2e_screenshot "${E2E_NAME}-failure" || true
    echo "FAIL: $*" >&2
    exit 1
}

# The test's own X server, started once; the first e2e_start or e2e_start_wm starts it when the
# test has not.
e2e_start_display() {
    [ -n "$DISPLAY_XVFB_PID" ] && return 0
    display_start || e2e_fail "could not start Xvfb"
}

# Starts the game with its working directory in $E2E_WORK; files placed there beforehand (score
# files, say) are what the game finds.
e2e_start() {
    e2e_launch "$@"
    e2e_window "Quellow" >/dev/null
}

e2e_launch() {
    e2e_start_display
    unset QT_QPA_PLATFORM
    (cd "$E2E_WORK" && exec "$@") >"$E2E_ARTIFACTS/$E2E_NAME.log" 2>&1 &
    E2E_PID=$!
}

e2e_window() {
    local caption=$1 id
    for _ in $(seq 1 200); do
        for id in $(xdotool search --onlyvisible --pid "$E2E_PID" --name '' 2>/dev/null); do
            if [ "$(xdotool getwindowname "$id")" = "$caption" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.05
    done
    e2e_fail "no visible window \"$caption\" (visible: $(e2e_visible | tr '\n' '|'))"
}

e2e_visible() {
    local id
    # Qt keeps an unnamed helper window of its own; only named windows are the program's. A
    # window manager's own window may match the search too.
    for id in $(xdotool search --onlyvisible --pid "$E2E_PID" --name '' 2>/dev/null); do
        xdotool getwindowname "$id"
    done | grep -v -e '^$' -e '^Openbox$' | sort || true
}

# Where each picture button of the windows sits: its window's caption (the three game windows
# share one layout, as do the three lost windows) and its label, then the middle of the button in
# client coordinates, where a player clicks it.
declare -A E2E_BUTTONS=(
    ["Quellow:NOWA GRA"]="199 96"
    ["Quellow:WYNIKI"]="199 136"
    ["Quellow:AUTORZY"]="199 176"
    ["Quellow:WYJŚCIE"]="199 232"
    ["Poziom Trudnosci:ŁATWY"]="111 88"
    ["Poziom Trudnosci:ŚREDNI"]="111 128"
    ["Poziom Trudnosci:TRUDNY"]="111 168"
    ["Poziom Trudnosci:POWRÓT"]="111 224"
    ["game:ZNAM HASŁO"]="268 120"
    ["game:POWRÓT"]="73 320"
    ["game:GŁÓWNE MENU"]="460 320"
    ["Znam hasło:OK"]="95 104"
    ["lost:JESZCZE RAZ"]="407 104"
    ["lost:ZAPISZ WYNIK"]="239 104"
    ["Zapisanie wyniku:TAK"]="79 80"
    ["Zapisanie wyniku:NIE"]="231 80"
    ["Wpisywanie imienia:OK"]="79 96"
    ["Wpisywanie imienia:ANULUJ"]="255 96"
    ["Wyniki:POWRÓT"]="223 320"
    ["Autorzy:ZAMKNIJ"]="151 339"
)

e2e_press() {
    local layout=$1 at
    case $1 in
    "Nowa Gra << "* | "Nowa gra << "*) layout=game ;;
    Przegrałeś*) layout=lost ;;
    esac
    at=${E2E_BUTTONS["$layout:$2"]:-}
    [ -n "$at" ] || e2e_fail "no button $2 known in \"$1\""
    # shellcheck disable=SC2086 # the two coordinates
    e2e_click "$1" $at
}

e2e_click() {
    local id
    id=$(e2e_window "$1")
    xdotool mousemove --sync --window "$id" "$2" "$3" click 1
    sleep 0.2
}

# Keys go where a player's would: to the window that has the keyboard focus, as real key
# events rather than events sent to one window.
e2e_focus() {
    local id
    id=$(e2e_window "$1")
    xdotool mousemove --sync --window "$id" 1 1 windowfocus --sync "$id" 2>/dev/null ||
        xdotool mousemove --sync --window "$id" 1 1
}

# Every character goes on a key of its own that stays bound (see "keys" in xwin.py), so that a
# busy program still reads each letter with the map it was typed with.
e2e_type() {
    local keys
    keys=$("$E2E_PYTHON" "$E2E_LIB_DIR/xwin.py" keys "$2") || e2e_fail "no keys for \"$2\""
    e2e_focus "$1"
    # shellcheck disable=SC2086 # one key name a word
    xdotool key --delay 40 $keys
    sleep 0.2
}

e2e_key() {
    local caption=$1
    shift
    e2e_focus "$caption"
    xdotool key --delay 40 "$@"
    sleep 0.2
}

e2e_keysyms() {
    local caption=$1 names
    shift
    names=$("$E2E_PYTHON" "$E2E_LIB_DIR/xwin.py" keysyms "$@") || e2e_fail "no keys for $*"
    e2e_focus "$caption"
    # shellcheck disable=SC2086 # one keysym name a word
    xdotool key --delay 40 $names
    sleep 0.2
}

e2e_expect_visible() {
    local expected actual
    expected=$(printf '%s\n' "$@" | sort)
    for _ in $(seq 1 40); do
        actual=$(e2e_visible)
        [ "$actual" = "$expected" ] && return 0
        sleep 0.05
    done
    e2e_fail "visible windows: [$(echo "$actual" | tr '\n' '|')], expected [$(echo "$expected" | tr '\n' '|')]"
}

e2e_expect_file() {
    local name=$1 hex=$2 actual
    [ -f "$E2E_WORK/$name" ] || e2e_fail "no file $name"
    actual=$(od -An -v -tx1 "$E2E_WORK/$name" | tr -d ' \n')
    [ "$actual" = "$hex" ] || e2e_fail "$name holds $actual, expected $hex"
}

e2e_screenshot() {
    import -window root "$E2E_ARTIFACTS/$1.png" 2>/dev/null || true
}

e2e_wait_exit() {
    local expected=$1 status=0
    for _ in $(seq 1 100); do
        kill -0 "$E2E_PID" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$E2E_PID" 2>/dev/null && e2e_fail "the program is still running"
    wait "$E2E_PID" || status=$?
    E2E_PID=
    [ "$status" = "$expected" ] || e2e_fail "exit status $status, expected $expected"
}

# Drawn by the game's own code, in the program that $E2E_WORDS names.
e2e_words() {
    local words
    words=$("${E2E_WORDS:?the program that prints the words}" "$1") ||
        e2e_fail "no words drawn in second $1"
    echo "${words,,}"
}

# --- Under a real window manager -----------------------------------------------------------

# The system's interpreter, which has the Debian package's X library.
E2E_PYTHON=/usr/bin/python3
[ -x "$E2E_PYTHON" ] || E2E_PYTHON=python3

# openbox with its default key bindings (Alt+Tab among them) and an empty menu; ends with the
# test through its process id.
e2e_start_wm() {
    e2e_start_display
    mkdir -p "$E2E_WORK/.wm"
    : >"$E2E_ARTIFACTS/$E2E_NAME-openbox.log"
    local attempt
    for attempt in 1 2 3; do
        HOME="$E2E_WORK/.wm" XDG_CONFIG_HOME="$E2E_WORK/.wm" openbox --sm-disable \
            >>"$E2E_ARTIFACTS/$E2E_NAME-openbox.log" 2>&1 &
        E2E_WM_PID=$!
        for _ in $(seq 1 400); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
            # Now and then it cannot open a display that has only just started: try again.
            kill -0 "$E2E_WM_PID" 2>/dev/null || break
            sleep 0.05
        done
        kill "$E2E_WM_PID" 2>/dev/null || true
        wait "$E2E_WM_PID" 2>/dev/null || true
        E2E_WM_PID=
        sleep 0.5
    done
    e2e_fail "openbox did not start"
}

# Runs the X helper with the window id of CAPTION; extra arguments follow.
e2e_x() {
    local action=$1 id
    shift
    id=$(e2e_window "$1")
    shift
    "$E2E_PYTHON" "$E2E_LIB_DIR/xwin.py" "$action" "$id" "$@" || e2e_fail "$action failed"
}

# Every close box of the program makes its window go (hidden, or the program ended), at the
# first press.
e2e_close() {
    local id
    id=$(e2e_window "$1")
    e2e_x close "$1"
    for _ in $(seq 1 100); do
        xdotool search --onlyvisible --pid "$E2E_PID" --name '' 2>/dev/null | grep -qx "$id" ||
            return 0
        kill -0 "$E2E_PID" 2>/dev/null || return 0
        sleep 0.05
    done
    e2e_fail "the close box of \"$1\" had no effect"
}

e2e_activate() {
    local id
    id=$(e2e_window "$1")
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowactivate "$id"
    sleep 0.3
}

e2e_alt_tab() {
    # Held as a player holds it: openbox switches when Alt is let go.
    xdotool keydown Alt_L
    sleep 0.1
    xdotool key Tab
    sleep 0.1
    xdotool keyup Alt_L
    sleep 0.4
}

e2e_click_title() {
    local id x y
    id=$(e2e_window "$1")
    eval "$(xdotool getwindowgeometry --shell "$id")"
    # X and Y are the client's top left on the screen; the title bar is just above it.
    x=$((X + 40))
    y=$((Y - 8))
    xdotool mousemove --sync "$x" "$y" click 1
    sleep 0.3
}

e2e_active() {
    local id
    id=$(xdotool getactivewindow 2>/dev/null) || return 0
    xdotool getwindowname "$id" 2>/dev/null || true
}

e2e_expect_active() {
    local actual
    for _ in $(seq 1 40); do
        actual=$(e2e_active)
        [ "$actual" = "$1" ] && return 0
        sleep 0.05
    done
    e2e_fail "active window \"$actual\", expected \"$1\""
}

e2e_expect_above() {
    local bottom
    bottom=$(e2e_window "$2")
    e2e_x above "$1" "$bottom"
}

e2e_window_shot() {
    local id path="$E2E_ARTIFACTS/$2.png"
    id=$(e2e_window "$1")
    import -window "$id" "$path" 2>/dev/null || e2e_fail "no screenshot of $1"
    echo "$path"
}
