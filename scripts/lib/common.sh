# Shared by scripts/run and scripts/test: installs what is missing and builds.
# Sourced, not run. Expects $root to be the repository root.

# Debian packages needed to build the game and to start it in any desktop session (Qt's
# Wayland platform plugin for a session with no X server), and Botan for the network game's
# join code.
BRAWL_BUILD_PACKAGES=(build-essential cmake ninja-build qt6-base-dev libxcb1-dev qt6-wayland
    libsdl2-dev libudev-dev libbotan-2-dev)
# The network game's port forwarding asks the router by UPnP IGD and NAT-PMP.
BRAWL_BUILD_PACKAGES+=(libminiupnpc-dev libnatpmp-dev)
# Further packages needed to build and run the tests (real X display, key events, screenshots,
# building and checking the .deb) and the speed benchmarks (X DAMAGE and XTEST).
BRAWL_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool python3
                     x11-utils x11-xkb-utils imagemagick libxdamage-dev libxtst-dev
                     desktop-file-utils appstream lintian dpkg-dev valgrind)
# The look test: the GTK platform theme, under which the windows must look as without it.
BRAWL_TEST_PACKAGES+=(qt6-gtk-platformtheme)
# The screen-reader tests: a D-Bus session, the AT-SPI bus and its Python client, and the Orca
# screen reader speaking through speech-dispatcher and espeak-ng.
BRAWL_TEST_PACKAGES+=(dbus at-spi2-core python3-pyatspi orca speech-dispatcher
                      speech-dispatcher-espeak-ng espeak-ng)
# The tests in a Wayland session (headless sway, with and without XWayland, a virtual
# keyboard and screenshots) and under a real window manager.
BRAWL_TEST_PACKAGES+=(sway xwayland wtype grim openbox)
# The pad tests' stand-in for a pad's event device: a FUSE file system (mounted through
# fusermount3 when not root).
BRAWL_TEST_PACKAGES+=(fuse3 libfuse3-dev)
# The network tests' namespaces joined by veth pairs (iproute2), each with its own system bus and
# Avahi daemon (avahi-utils announces a game of another version), and miniupnpd as the router,
# with the nftables chains it fills (nft); dbus-run-session (dbus-bin) gives a hosting game the
# session bus where a test reads its join code as a screen reader does.
BRAWL_TEST_PACKAGES+=(iproute2 dbus-daemon dbus-bin avahi-daemon avahi-utils miniupnpd-nftables
    nftables)
# Further packages only CI needs: the release's own clang with its libFuzzer runtime for the
# fuzzing run, hardening-check (devscripts) for the game's executable, clang-format, whose
# Debian 12 version (14) checks the code's layout, and the locale sources (locales) from which
# the reproducibility check makes the locale of its second build.
BRAWL_CI_PACKAGES=(clang libclang-rt-dev devscripts clang-format locales)

say() { printf 'brawlQuasar: %s\n' "$*" >&2; }

# Installs the named Debian packages that are not installed yet, with sudo when not root.
install_missing() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { say "needs root or sudo to install: ${missing[*]}"; return 1; }
        sudo=(sudo)
    fi
    say "installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# Configures (once) and builds the given targets in $BRAWL_BUILD_DIR (default build/).
# $BRAWL_CMAKE_ARGS adds configure options, e.g. -DBRAWL_SANITIZE=address,undefined.
build() {
    local dir="${BRAWL_BUILD_DIR:-$root/build}"
    # shellcheck disable=SC2086
    cmake -S "$root" -B "$dir" -G Ninja ${BRAWL_CMAKE_ARGS:-} >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" ${1:+--target "$@"}
}
