#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Skyballer developers
# SPDX-License-Identifier: MIT
# Builds the Debian package from a built tree into a scratch folder and
# checks it as Debian's tools and a desktop would see it: contents, control
# fields, lintian, the menu entry, the AppStream listing, the manual page and
# every icon size.
# usage: package_test.sh SOURCE-DIR BUILD-DIR SCRATCH-DIR
set -eu
source_dir=$1
build_dir=$2
scratch=$3
id=org.skyballer.skyballer

# A missing tool skips the test (CTest's skip code) unless on CI, where
# the test command has installed them all.
for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli groff man file convert compare; do
    if ! command -v "$tool" >/dev/null; then
        echo "package test: $tool is missing (packages: lintian appstream desktop-file-utils groff-base man-db dpkg-dev file imagemagick)"
        [ "${CI:-}" = true ] && exit 1
        exit 77
    fi
done

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

rm -rf "$scratch"
mkdir -p "$scratch"
cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 || {
    cat "$scratch/cpack.log"
    exit 1
}
deb=$(ls "$scratch"/skyballer_*_*.deb)
root=$scratch/root
dpkg-deb -x "$deb" "$root"

# Contents: exactly these files, the game where Debian puts games.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$scratch/files"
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
diff -u "$scratch/expected" "$scratch/files" || fail "package contents"
case $(file -b "$root/usr/games/skyballer") in
*", stripped"*) ;;
*) fail "the game is not stripped" ;;
esac

# Control fields: the name, section, and what the game needs at run time,
# besides the libraries dpkg-shlibdeps found.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = skyballer ] || fail "Package is $(field Package)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
depends=$(field Depends)
for needed in fonts-ipafont-gothic fonts-ipafont-mincho qt6-wayland libqt6widgets6 libc6; do
    echo "$depends" | tr ',' '\n' | grep -q "^ *$needed\( \|$\)" || fail "Depends lacks $needed: $depends"
done
[ "$(field Description | wc -l)" -gt 3 ] || fail "no extended description"

lintian --fail-on error,warning "$deb" || fail "lintian"

output=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) || true
[ -z "$output" ] || fail "desktop-file-validate: $output"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "the menu entry's icon is not $id"

# Any finding, down to the pedantic ones, counts.
output=$(appstreamcli validate --pedantic --no-net --no-color "$root/usr/share/metainfo/$id.metainfo.xml" 2>&1) ||
    fail "appstreamcli: $output"
echo "$output" | grep -q '^[EWIP]:' && fail "appstreamcli: $output"

output=$(zcat "$root/usr/share/man/man6/skyballer.6.gz" | groff -man -ww -z 2>&1) || fail "groff failed"
[ -z "$output" ] || fail "groff: $output"
output=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/skyballer.6.gz" 2>&1 >/dev/null) || true
[ -z "$output" ] || fail "man: $output"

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
