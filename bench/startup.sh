#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Skyballer developers
# SPDX-License-Identifier: MIT
# What a user sees of the game's start and size: the time from launching it
# to its window being shown, and its peak memory over a start, a new battle
# and one shot. Needs an X display; on a machine without one:
#   xvfb-run -a -s "-screen 0 1024x768x24" bench/startup.sh build/app/skyballer [runs]
set -eu

game=${1:?usage: startup.sh path/to/skyballer [runs]}
runs=${2:-5}
report=$(mktemp)
trap 'rm -f "$report"' EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }

shown_window() { xdotool search --onlyvisible --name '^Skyballer$' 2>/dev/null | head -n 1; }

for run in $(seq "$runs"); do
    start=$(now_ms)
    /usr/bin/time -f '%M' -o "$report" "$game" &
    # Polled every 10 ms: xdotool's own --sync waits half a second a try.
    window=$(shown_window)
    while [ -z "$window" ]; do
        sleep 0.01
        window=$(shown_window)
    done
    shown=$(now_ms)
    # A battle and one shot with the default speed and angle, so that the
    # peak covers the battlefield and a flight.
    xdotool mousemove --window "$window" 300 30 click 1
    sleep 0.3
    xdotool mousemove --window "$window" 217 438 click 1
    sleep 2
    kill "$(xdotool getwindowpid "$window")"
    wait || true
    echo "run $run: window shown after $((shown - start)) ms, peak memory $(tail -n 1 "$report") KiB"
done
