#!/usr/bin/env bash
# Starts the program and the bare window alternately on a private Xvfb display and
# compares, as medians over the rounds, the time from launch until the main window
# is mapped and the resident memory (peak and current) once it is.
#
#   compare-startup.sh PROGRAM BARE_WINDOW [ROUNDS [OLDER_PROGRAM]]
#
# Given an older build of the program too, it starts that in the same rounds and
# gives its ratios as well, so that a change is measured against the same load.
# Needs Xvfb and xwininfo. Exits 1 when the program takes more than 1.05 times
# the bare window's time or memory, and 2 when a start fails or a wait runs out
# of time. The time's median moves by some hundredths between runs on a busy
# machine: give it many rounds.
set -euo pipefail

program=$1
bare=$2
rounds=${3:-15}
older=${4:-}

# Every wait has a limit, and whatever the script started or wrote goes when it
# ends, however it ends.
scratch=$(mktemp -d)
xvfb=
running=
cleanup() {
    [ -z "$running" ] || kill "$running" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Polls COMMAND every 50 ms for up to SECONDS; fails with WHAT when time runs out.
wait_for() {
    local seconds=$1 what=$2 deadline
    shift 2
    deadline=$((SECONDS + seconds))
    until "$@"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "compare-startup: $what within ${seconds} s" >&2
            return 2
        fi
        sleep 0.05
    done
}

# Xvfb picks a free display itself and names it once it accepts clients.
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
wait_for 10 "Xvfb named no display" test -s "$scratch/display"
export DISPLAY=:$(head -n 1 "$scratch/display")
wait_for 10 "the display $DISPLAY did not answer" xwininfo -root >/dev/null 2>&1

status_kib() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$2/status"; }

mapped() { xwininfo -name "$1" 2>/dev/null | grep -q 'IsViewable'; }

# One launch: prints milliseconds to mapped, peak and current resident KiB. The
# window is polled without pause, since the time to it is what is measured.
measure() {
    local binary=$1 title=$2 start pid now deadline=$((SECONDS + 30))
    start=$EPOCHREALTIME
    "$binary" >/dev/null 2>&1 &
    pid=$!
    running=$pid
    until mapped "$title"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "compare-startup: $binary ended before showing \"$title\"" >&2
            return 2
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "compare-startup: $binary showed no window \"$title\" within 30 s" >&2
            return 2
        fi
    done
    now=$EPOCHREALTIME
    sleep 0.3 # let the first paint settle before reading memory
    echo "$(awk -v a="$start" -v b="$now" 'BEGIN { printf "%.1f", (b - a) * 1000 }')" \
        "$(status_kib VmHWM "$pid")" "$(status_kib VmRSS "$pid")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    running=
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure "$program" Korvellin >/dev/null # warm the file cache for each
measure "$bare" "Bare window" >/dev/null
[ -z "$older" ] || measure "$older" Korvellin >/dev/null
for _ in $(seq "$rounds"); do
    measure "$program" Korvellin >>"$scratch/program"
    measure "$bare" "Bare window" >>"$scratch/bare"
    [ -z "$older" ] || measure "$older" Korvellin >>"$scratch/older"
done

column_median() { cut -d' ' -f"$1" "$2" | median; }
report() {
    local who=$1 what=$2 column=$3 unit=$4 limit=$5 ours theirs
    ours=$(column_median "$column" "$scratch/$who")
    theirs=$(column_median "$column" "$scratch/bare")
    awk -v who="$who" -v w="$what" -v o="$ours" -v t="$theirs" -v u="$unit" -v l="$limit" 'BEGIN {
        r = o / t
        printf "%-22s %-7s %9.1f %s   bare window %9.1f %s   ratio %.3f (limit %.2f)%s\n",
               w, who, o, u, t, u, r, l, (r > l ? "  OVER" : "")
        exit (r > l)
    }'
}
echo "medians over $rounds rounds"
verdict=0
report program "launch to mapped" 1 ms 1.05 || verdict=1
report program "peak resident (VmHWM)" 2 KiB 1.05 || verdict=1
report program "resident (VmRSS)" 3 KiB 1.05 || verdict=1
if [ -n "$older" ]; then
    report older "launch to mapped" 1 ms 1.05 || true
    report older "peak resident (VmHWM)" 2 KiB 1.05 || true
    report older "resident (VmRSS)" 3 KiB 1.05 || true
fi
exit "$verdict"
