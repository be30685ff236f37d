# SPDX-FileCopyrightText: 2026 The Skyballer developers
# SPDX-License-Identifier: MIT
# Sourced by play, test and bench: where the checkout is, the Debian
# packages each needs, installing the missing ones, and configuring plus
# building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build qt6-base-dev fonts-ipafont-gothic fonts-ipafont-mincho)
# The tests drive a real window with Xvfb, xdotool, xprop (x11-utils), import
# (imagemagick) and faketime; xvfb-run also needs xauth. clang builds the
# fuzzer, whose runtime (libclang-rt-dev) clang only recommends.
test_packages=(libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick
               clang libclang-rt-dev faketime)
# The package test builds the .deb (dpkg-shlibdeps from dpkg-dev) and checks
# it with lintian, appstream, desktop-file-utils, groff, man and file.
test_packages+=(dpkg-dev lintian appstream desktop-file-utils groff-base man-db file)
# The Wayland test runs the window on a headless weston through Qt's plugin.
test_packages+=(weston qt6-wayland)
# Screen-reader tests: Qt's private platform API switches accessibility on
# offscreen; a session bus with the accessibility bus, read from Python.
test_packages+=(qt6-base-private-dev dbus at-spi2-core gir1.2-atspi-2.0 python3-gi)
# The real-window tests close the game's window over libxcb.
# The monkey watches the display through its own X connection.
test_packages+=(libxcb1-dev)

# The benchmarks: Google Benchmark, a virtual display driven with xdotool,
# strace for the system calls of a game left alone, and the X server's
# DAMAGE extension (libxcb-damage0-dev) for the first frame.
bench_packages=(libbenchmark-dev xvfb xauth xdotool strace libxcb1-dev libxcb-damage0-dev)

# install_missing PACKAGE...: installs those not installed yet; touches apt
# only when something is missing, so a ready machine needs no network.
install_missing() {
    local missing=() package
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "$(basename "$0"): missing Debian packages; as root run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "$(basename "$0"): installing ${missing[*]}" >&2
    # An unreachable extra source makes update fail although Debian's own
    # lists arrived; the install below is the judge of whether they did.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q ||
        echo "$(basename "$0"): apt-get update reported errors; trying the install anyway" >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build DIR CMAKE-ARGUMENT...: configures DIR (relative to the checkout) with
# Ninja and builds it on every core.
build() {
    local dir=$root/$1
    shift
    cmake -S "$root" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$(nproc)"
}
