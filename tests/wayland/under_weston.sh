#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Skyballer developers
# SPDX-License-Identifier: MIT
# Runs a command as the client of a headless Wayland compositor of its own:
# weston drawing with pixman (so its screenshooter sees real pixels) in a
# private runtime folder, both gone when the command ends.
# usage: under_weston.sh COMMAND...
set -eu

runtime=$(mktemp -d)
weston=
stop() {
    [ -z "$weston" ] || kill "$weston" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap stop EXIT

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --debug --no-config \
    --idle-time=0 --socket=skyballer --width=1024 --height=768 >"$runtime/weston.log" 2>&1 &
weston=$!
tries=0
until [ -S "$runtime/skyballer" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$weston" 2>/dev/null; then
        echo "Wayland test: weston did not start"
        cat "$runtime/weston.log"
        exit 1
    fi
    sleep 0.1
done

XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=skyballer QT_QPA_PLATFORM=wayland "$@"
