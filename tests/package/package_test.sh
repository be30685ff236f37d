#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Skyballer developers
# SPDX-License-Identifier: MIT
# Builds the Debian packages twice with the package command and checks them
# as Debian's tools, a desktop and a player see them: one version
# everywhere, byte-identical builds, lintian on source and binary, the
# contents and control fields, the manual page and icons, and the package's
# own tests on it unpacked: the menu entry and listing, a shot played.
# usage: package_test.sh SOURCE-DIR CMAKE-VERSION SCRATCH-DIR
set -eu
source_dir=$1
cmake_version=$2
scratch=$3
id=org.skyballer.skyballer

# A missing tool or Build-Depend skips the test (CTest's skip code) unless
# on CI, where the test command has installed them all.
missing() {
    echo "package test: $1 is missing; the test command installs it"
    [ "${CI:-}" = true ] && exit 1
    exit 77
}
for tool in dpkg-buildpackage dh lintian faketime cmp desktop-file-validate appstreamcli groff man file convert \
    compare xvfb-run xdotool import; do
    command -v "$tool" >/dev/null || missing "$tool"
done
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || missing python3-xlib
dpkg-checkbuilddeps "$source_dir/debian/control" || missing "a Build-Depend"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The version: the changelog's newest entry, which CMake reads, and the
# listing's newest release, which is written by hand.
metainfo=$source_dir/packaging/$id.metainfo.xml
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
date=$(date -u -d "$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Date)" +%F)
release=$(grep -m 1 '<release ' "$metainfo")
[ "$cmake_version" = "$version" ] || fail "CMake's version is $cmake_version, debian/changelog's $version"
echo "$release" | grep -q "version=\"$version\"" || fail "the listing's newest release is not $version: $release"
echo "$release" | grep -q "date=\"$date\"" || fail "the listing's newest release is not dated $date: $release"

rm -rf "$scratch"
mkdir -p "$scratch"
# build NAME DIR: the package command with the tests off (this tree's build
# ran them), its output in NAME.log.
build() {
    name=$1
    shift
    DEB_BUILD_OPTIONS="nocheck parallel=2" "$@" >"$scratch/$name.log" 2>&1 || {
        tail -n 50 "$scratch/$name.log"
        echo "FAIL: the $name build failed; its log is $scratch/$name.log"
        exit 1
    }
}
build first env TZ=UTC sh -c 'umask 022 && exec "$0" "$1"' "$source_dir/scripts/package" "$scratch/first"
# Reproducible: another directory, time zone and umask, 400 days later.
build second env TZ=Pacific/Kiritimati FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f +400d \
    sh -c 'umask 077 && exec "$0" "$1"' "$source_dir/scripts/package" "$scratch/second/elsewhere"
for deb in "$scratch"/first/*.deb; do
    name=$(basename "$deb")
    cmp "$deb" "$scratch/second/elsewhere/$name" && continue
    fail "$name differs between the two builds"
    if command -v diffoscope >/dev/null; then
        diffoscope --text "$scratch/$name.diffoscope" "$deb" "$scratch/second/elsewhere/$name" >/dev/null || true
        head -n 60 "$scratch/$name.diffoscope"
    fi
done

changes=$(ls "$scratch"/first/skyballer_*.changes)
lintian --fail-on error,warning "$changes" || fail "lintian"

deb=$(ls "$scratch"/first/skyballer_*_*.deb)
root=$scratch/root
dpkg-deb -x "$deb" "$root"

# Contents: what CMake installs, besides Debian's copyright and changelog;
# among it the game where Debian puts games.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$scratch/files"
{
    sed 's|^/|./|' "$scratch"/first/skyballer/obj-*/install_manifest.txt
    echo
    echo ./usr/share/doc/skyballer/changelog.gz
    echo ./usr/share/doc/skyballer/copyright
} | sed '/^$/d' | sort >"$scratch/installed"
diff -u "$scratch/installed" "$scratch/files" || fail "the package holds other files than CMake installs"
sort >"$scratch/expected" <<LIST
./usr/games/skyballer
./usr/share/applications/$id.desktop
./usr/share/doc/skyballer/changelog.gz
./usr/share/doc/skyballer/copyright
./usr/share/icons/hicolor/16x16/apps/$id.png
./usr/share/icons/hicolor/22x22/apps/$id.png
./usr/share/icons/hicolor/24x24/apps/$id.png
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/48x48/apps/$id.png
./usr/share/icons/hicolor/64x64/apps/$id.png
./usr/share/icons/hicolor/128x128/apps/$id.png
./usr/share/icons/hicolor/256x256/apps/$id.png
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/man/man6/skyballer.6.gz
./usr/share/metainfo/$id.metainfo.xml
./usr/share/skyballer/translations/skyballer_ja.qm
LIST
lacking=$(comm -23 "$scratch/expected" "$scratch/files")
[ -z "$lacking" ] || fail "the package lacks $lacking"
case $(file -b "$root/usr/games/skyballer") in
*", stripped"*) ;;
*) fail "the game is not stripped" ;;
esac

# Control fields: the name, section, and what the game needs at run time,
# besides the libraries dpkg-shlibdeps found.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = skyballer ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
depends=$(field Depends)
for needed in fonts-ipafont-gothic fonts-ipafont-mincho qt6-wayland libqt6widgets6 libc6; do
    echo "$depends" | tr ',' '\n' | grep -q "^ *$needed\( \|$\)" || fail "Depends lacks $needed: $depends"
done
[ "$(field Description | wc -l)" -gt 3 ] || fail "no extended description"

# The package's own tests, on the unpacked package.
sh "$source_dir/debian/tests/desktop-files" "$root" || fail "the menu entry or the listing"
SKYBALLER=$root/usr/games/skyballer AUTOPKGTEST_ARTIFACTS=$scratch/play-a-shot \
    sh "$source_dir/debian/tests/play-a-shot" || fail "a shot with the packaged game"

output=$(zcat "$root/usr/share/man/man6/skyballer.6.gz" | groff -man -ww -z 2>&1) || fail "groff failed"
[ -z "$output" ] || fail "groff: $output"
output=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/skyballer.6.gz" 2>&1 >/dev/null) || true
[ -z "$output" ] || fail "man: $output"
zcat "$root/usr/share/man/man6/skyballer.6.gz" | grep -q "^\.TH .*\"Skyballer $version\"" ||
    fail "the manual page does not name version $version"

# Icons: every PNG is its pixel art blown up by a whole factor, nearest
# neighbour, so it holds only the art's colours and no blurred edge.
icons=$root/usr/share/icons/hicolor
same_image() { compare -metric AE "$1" "$2" null: 2>/dev/null; }
for entry in 16:packaging/icons/skyballer-16.xpm 22:packaging/icons/skyballer-22.xpm \
    24:packaging/icons/skyballer-24.xpm 32:app/resources/skyballer.xpm 48:packaging/icons/skyballer-24.xpm \
    64:app/resources/skyballer.xpm 128:app/resources/skyballer.xpm 256:app/resources/skyballer.xpm; do
    size=${entry%%:*}
    art=$source_dir/${entry#*:}
    png=$icons/${size}x$size/apps/$id.png
    [ "$(convert "$png" -format '%wx%h' info:)" = "${size}x$size" ] || fail "the $size-pixel icon has another size"
    convert "$art" -sample "${size}x$size" "$scratch/expected-$size.png"
    same_image "$png" "$scratch/expected-$size.png" || fail "the $size-pixel icon is not its art at a whole multiple"
done
palette=$(grep -o '#[0-9A-Fa-f]\{6\}' "$source_dir/app/resources/skyballer.xpm" | tr a-f A-F | sort -u)
svg_colours=$(grep -o 'fill="#[0-9a-fA-F]\{6\}"' "$icons/scalable/apps/$id.svg" | grep -o '#.*[^"]' | tr a-f A-F | sort -u)
[ -n "$svg_colours" ] || fail "the scalable icon has no squares"
for colour in $svg_colours; do
    echo "$palette" | grep -qx "$colour" || fail "the scalable icon uses $colour, not one of the art's colours"
done

[ "$failures" -eq 0 ] || exit 1
echo "package test: $(basename "$deb") passed"
