#!/usr/bin/env bash
# The companion's throughput in every line format, with and without secret names,
# against the floor (bench/CompanionFloor.cpp: the same draws and the same bytes,
# written by the tightest loop), 10 million entries to /dev/null each, in
# interleaved rounds, medians; the rtf sheet's speed; then peak memory for a
# small and a large count (it streams, so the two should match).
# Usage: bench/companion-throughput.sh [build folder]   (default build/default)
# ROUNDS (5) and COUNT (10000000) in the environment change the rounds and the
# entries of each run.
set -euo pipefail
build=${1:-build/default}
names="$build/src/cli/korvellin-names"
floor="$build/bench/companion-floor"
count=${COUNT:-10000000}
runs=${ROUNDS:-5}

# The floor is worth comparing with only while it writes the companion's bytes.
for secret in "" --secret; do
    for format in text names tsv csv json jsonl; do
        if ! cmp -s <("$floor" "$format" 10000 1 $secret) \
            <("$names" --format "$format" -n 10000 --seed 1 $secret); then
            echo "the floor's $format${secret:+ $secret} differs from the companion's" >&2
            exit 1
        fi
    done
done

# shellcheck source=bench/lib/timing.sh
. "$(dirname "$0")/lib/timing.sh"

# Rounds in turn, floor then companion for every format, so that a change in
# the machine's load falls on both; each figure is the median of its runs.
declare -A times
for _ in $(seq "$runs"); do
    for secret in "" --secret; do
        for format in text names tsv csv json jsonl; do
            times[floor$format$secret]+="$(seconds "$floor" "$format" "$count" 1 $secret) "
            times[names$format$secret]+="$(seconds "$names" --format "$format" -n "$count" --seed 1 $secret) "
        done
    done
done

printf '%-7s %-9s %14s %14s %7s\n' format secret 'floor Mentry/s' 'names Mentry/s' ratio
lowest=
beaten=
for secret in "" --secret; do
    for format in text names tsv csv json jsonl; do
        floor_s=$(tr ' ' '\n' <<<"${times[floor$format$secret]}" | grep . | median)
        names_s=$(tr ' ' '\n' <<<"${times[names$format$secret]}" | grep . | median)
        ratio=$(awk -v f="$floor_s" -v n="$names_s" 'BEGIN { printf "%.2f", f / n }')
        awk -v fmt="$format" -v sec="${secret:-off}" -v f="$floor_s" -v n="$names_s" -v c="$count" -v r="$ratio" \
            'BEGIN { printf "%-7s %-9s %14.1f %14.1f %6.2fx\n", fmt, sec, c / f / 1e6, c / n / 1e6, r }'
        if [ "$format" = names ]; then
            lowest=$(awk -v l="$lowest" -v r="$ratio" 'BEGIN { print (l == "" || r < l) ? r : l }')
        fi
        # A few per cent is the noise of medians on a shared machine.
        if awk -v r="$ratio" 'BEGIN { exit !(r > 1.03) }'; then
            beaten+=" $format${secret:+ $secret}"
        fi
    done
done
echo "names, the lower of its two ratios: ${lowest}x (goal: 0.90x or more)"
if [ -n "$beaten" ]; then
    echo "the companion beat its floor in:$beaten; the floor is wrong there, make it tighter"
fi
# The rtf sheet has no floor to compare with: its speed alone.
rtf_s=$(for _ in $(seq "$runs"); do
    seconds "$names" --format rtf -n "$count" --seed 1 --secret --dethek
done | median)
awk -v n="$rtf_s" -v c="$count" 'BEGIN { printf "rtf with secret names and Dethek: %.1f Mentry/s\n", c / n / 1e6 }'
for n in 1000 10000000; do
    printf 'peak memory, %8d entries, text with secret names: %s KB\n' "$n" \
        "$( { /usr/bin/time -f %M "$names" -n "$n" --secret > /dev/null; } 2>&1 )"
    printf 'peak memory, %8d entries, rtf with secret names and Dethek: %s KB\n' "$n" \
        "$( { /usr/bin/time -f %M "$names" -n "$n" --format rtf --secret --dethek > /dev/null; } 2>&1 )"
done
