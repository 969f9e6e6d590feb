#!/usr/bin/env bash
# The game installed under a prefix and started through a link from the root folder, as a
# desktop starts it from a menu, with nothing of the test's environment: with a fresh home it
# makes its score folder there, puts the initial tables in it and plays there; a score folder
# it cannot make, or a home it may not write, is told in a window and ends the start with a
# failure.
#   scorefolder.sh PROGRAM BUILD_DIR
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/scorelib.sh"

build=$2
root=$E2E_DATA/installed
cmake --install "$build" --prefix "$root/prefix" >/dev/null || e2e_fail "the build did not install"
mkdir "$root/bin"
ln -s "$root/prefix/games/wradolenka" "$root/bin/wradolenka"
e2e_start_display

# start_installed VARIABLE=VALUE...: the installed game through its link, in that environment
start_installed() {
    # The test's private bus, where it has one, and the sanitizers' settings go along.
    local variable keep=()
    for variable in DBUS_SESSION_BUS_ADDRESS ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
        [ -z "${!variable:-}" ] || keep+=("$variable=${!variable}")
    done
    (cd / && exec env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" "${keep[@]}" "$@" \
        "$root/bin/wradolenka") >>"$E2E_ARTIFACTS/$E2E_NAME.log" 2>&1 &
    E2E_PID=$!
}

# start_refused CASE VARIABLE=VALUE...: the reason is the one window shown, and OK ends the start
start_refused() {
    local case=$1
    shift
    start_installed "$@"
    e2e_window "Wradolenka" >/dev/null
    e2e_expect_visible "Wradolenka"
    e2e_screenshot "scorefolder-$case"
    e2e_key "Wradolenka" Return
    e2e_wait_exit 1
}

home=$root/home
mkdir "$home"
data=$home/.local/share/wradolenka
start_installed HOME="$home"
e2e_window "Quellow" >/dev/null
[ "$(readlink "/proc/$E2E_PID/cwd")" = "$data" ] ||
    e2e_fail "the game plays in $(readlink "/proc/$E2E_PID/cwd"), not $data"
for name in High1.txt High2.txt High3.txt; do
    cmp -s "$SCORE_ASSETS/$name" "$data/$name" || e2e_fail "$name is not the initial table"
done
e2e_press "Quellow" "WYJŚCIE"
e2e_wait_exit 0

: >"$root/file"
start_refused "folder-under-a-file" HOME="$home" XDG_DATA_HOME="$root/file"
if [ "$(id -u)" != 0 ]; then
    mkdir "$root/read-only-home"
    chmod a-w "$root/read-only-home"
    start_refused "read-only-home" HOME="$root/read-only-home"
    chmod u+w "$root/read-only-home"
fi
echo "scorefolder: passed"
