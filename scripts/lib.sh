# SPDX-FileCopyrightText: 2026 The Skyballer developers
# SPDX-License-Identifier: MIT
# Sourced by the scripts: where the checkout is, the Debian packages each
# needs, installing the missing ones, and configuring plus building each
# build folder, always the same way whichever script makes it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build qt6-base-dev fonts-ipafont-gothic fonts-ipafont-mincho)
# Qt's translation tools (lrelease) and their CMake functions.
build_packages+=(qt6-l10n-tools qt6-tools-dev)
# The game starts fontconfig itself, beside Qt's start.
build_packages+=(libfontconfig-dev)
# The tests drive a real window with Xvfb, xdotool, xprop (x11-utils), import
# (imagemagick) and faketime; xvfb-run also needs xauth. clang builds the
# fuzzer, whose runtime (libclang-rt-dev) clang only recommends.
test_packages=(libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick
               clang libclang-rt-dev faketime)
# The format test holds every C++ file to .clang-format.
test_packages+=(clang-format)
# The package test builds the Debian packages twice (dpkg-dev, debhelper,
# and build-essential, which dpkg-checkbuilddeps takes as given; the second
# under faketime), compares them (diffoscope shows a difference),
# checks them with lintian, appstream, desktop-file-utils, groff, man and
# file, and plays a shot with the packaged game (python3-xlib closes it);
# reuse checks the tree's licensing, and needs git to leave out what
# .gitignore names (the builds).
test_packages+=(dpkg-dev build-essential debhelper diffoscope-minimal lintian appstream desktop-file-utils groff-base man-db file
                python3-xlib reuse git)
# The Wayland test runs the window on a headless weston through Qt's plugin.
test_packages+=(weston qt6-wayland)
# Screen-reader tests: Qt's private platform API switches accessibility on
# offscreen; a session bus with the accessibility bus, read from Python.
test_packages+=(qt6-base-private-dev dbus at-spi2-core gir1.2-atspi-2.0 python3-gi)
# What a blind player hears: the speech synthesizer screen readers use.
test_packages+=(espeak-ng)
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
    echo "$(basename "$0"): installing ${missing[*]}" >&2
    apt_get install --no-install-recommends "${missing[@]}"
}

# apt_get COMMAND ARGUMENT...: refreshes the package lists, then runs the
# apt-get command without questions, as root (through sudo if need be).
apt_get() {
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "$(basename "$0"): missing Debian packages; as root run: apt-get $*" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    # An unreachable extra source makes update fail although Debian's own
    # lists arrived; the command below is the judge of whether they did.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q ||
        echo "$(basename "$0"): apt-get update reported errors; trying anyway" >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@"
}

# build DIR CMAKE-ARGUMENT...: configures DIR (relative to the checkout) with
# Ninja and builds it on every core.
build() {
    local dir=$root/$1
    shift
    cmake -S "$root" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$(nproc)"
}

# Tests run with assert on: RelWithDebInfo's flags without -DNDEBUG.
assert_on=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g")

# build_release: the game alone, optimised, in build/release.
build_release() {
    build build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
}

# build_test: the game with its tests, fuzz targets and benchmarks, assert
# on, in build/test. The monkey is built here (scripts/monkey plays it) but
# plays its fixed seeds in the sanitized build only, where any report counts.
build_test() {
    build build/test "${assert_on[@]}" -DBUILD_TESTING=ON -DSKYBALLER_MONKEY=OFF
}

# build_asan: the game and its tests under AddressSanitizer and UBSan, in
# build/asan: any report ends the process that made it with a failure. The
# checks of the checkout itself are build_test's alone.
build_asan() {
    local sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    build build/asan "${assert_on[@]}" -DBUILD_TESTING=ON -DSKYBALLER_BENCHMARKS=OFF -DSKYBALLER_CLANGXX=OFF \
        -DSKYBALLER_CHECKOUT_CHECKS=OFF \
        "-DCMAKE_CXX_FLAGS=$sanitize" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
}

# build_bench: the game and its benchmarks, optimised as it is played, in
# build/bench.
build_bench() {
    build build/bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSKYBALLER_BENCHMARKS=ON
}
