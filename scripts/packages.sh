# Installs the Debian packages the project needs that are missing; sourced by the other scripts.
# Everything it and apt say goes to standard error: a script's standard output stays its answer
# (scripts/package.sh prints only the path of the package it built).
ensure_packages() {
    _ensure_packages "$@" >&2
}
_ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing Debian packages: ${missing[*]}"
    local sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# To build and run the game (make for a plain configure, Ninja for the scripts' presets): Qt's
# translation tools and their CMake commands compile the catalogues, and Qt's own catalogues give
# what its command-line parser says in the player's language.
BUILD_PACKAGES=(cmake make ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev
                libfontconfig-dev fonts-liberation2 qt6-l10n-tools qt6-tools-dev
                qt6-translations-l10n)
# To build and run the tests and benchmarks as well; wpolish gives the system's Polish dictionary,
# which a game is played on.
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev xvfb xdotool imagemagick python3
               libx11-dev libxtst-dev desktop-file-utils appstream dpkg-dev strace util-linux
               dbus-daemon at-spi2-core python3-pyatspi orca speech-dispatcher
               openbox python3-xlib x11-utils qt6-gtk-platformtheme gnome-themes-extra wpolish)
# To build the Debian package (debian/control's Build-Depends beside BUILD_PACKAGES, and
# build-essential, which dpkg-buildpackage asks of every build; a missing one stops it), check
# it and run its installed-package test.
PACKAGE_PACKAGES=(build-essential dpkg-dev debhelper libgtest-dev desktop-file-utils appstream
                  file lintian binutils man-db xvfb xdotool autopkgtest python3 python3-xlib)
# To build and run the fuzz target.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# To check and apply the C++ style.
FORMAT_PACKAGES=(clang-format-14)
