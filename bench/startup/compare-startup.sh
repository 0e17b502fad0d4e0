#!/usr/bin/env bash
# Starts the program and the bare window alternately on a private Xvfb display and
# compares, as medians over the rounds, the time from launch until the main window
# is mapped and the resident memory (peak and current) once it is.
#
#   compare-startup.sh PROGRAM BARE_WINDOW [ROUNDS]
#
# Needs Xvfb and xwininfo. Exits 1 when the program takes more than 1.15 times
# the bare window's time or 1.2 times its memory.
set -euo pipefail

program=$1
bare=$2
rounds=${3:-15}

display_number=90
while [ -e "/tmp/.X${display_number}-lock" ]; do
    display_number=$((display_number + 1))
done
export DISPLAY=:$display_number
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null' EXIT
until xwininfo -root >/dev/null 2>&1; do sleep 0.05; done

status_kib() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$2/status"; }

# One launch: prints milliseconds to mapped, peak and current resident KiB.
measure() {
    local binary=$1 title=$2 start pid mapped
    start=$EPOCHREALTIME
    "$binary" >/dev/null 2>&1 &
    pid=$!
    until xwininfo -name "$title" 2>/dev/null | grep -q 'IsViewable'; do :; done
    mapped=$EPOCHREALTIME
    sleep 0.3 # let the first paint settle before reading memory
    echo "$(awk -v a="$start" -v b="$mapped" 'BEGIN { printf "%.1f", (b - a) * 1000 }')" \
        "$(status_kib VmHWM "$pid")" "$(status_kib VmRSS "$pid")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure "$program" Korvellin >/dev/null # warm the file cache for both
measure "$bare" "Bare window" >/dev/null
: >"${TMPDIR:-/tmp}/startup-program.$$"
: >"${TMPDIR:-/tmp}/startup-bare.$$"
for _ in $(seq "$rounds"); do
    measure "$program" Korvellin >>"${TMPDIR:-/tmp}/startup-program.$$"
    measure "$bare" "Bare window" >>"${TMPDIR:-/tmp}/startup-bare.$$"
done

column_median() { cut -d' ' -f"$1" "$2" | median; }
report() {
    local what=$1 column=$2 unit=$3 limit=$4 ours theirs
    ours=$(column_median "$column" "${TMPDIR:-/tmp}/startup-program.$$")
    theirs=$(column_median "$column" "${TMPDIR:-/tmp}/startup-bare.$$")
    awk -v w="$what" -v o="$ours" -v t="$theirs" -v u="$unit" -v l="$limit" 'BEGIN {
        r = o / t
        printf "%-22s program %9.1f %s   bare window %9.1f %s   ratio %.3f (limit %.2f)%s\n",
               w, o, u, t, u, r, l, (r > l ? "  OVER" : "")
        exit (r > l)
    }'
}
echo "medians over $rounds rounds"
verdict=0
report "launch to mapped" 1 ms 1.15 || verdict=1
report "peak resident (VmHWM)" 2 KiB 1.20 || verdict=1
report "resident (VmRSS)" 3 KiB 1.20 || verdict=1
rm -f "${TMPDIR:-/tmp}/startup-program.$$" "${TMPDIR:-/tmp}/startup-bare.$$"
exit "$verdict"
