#!/usr/bin/env bash
# The companion's throughput in every line format, with and without secret names,
# against the floor (bench/CompanionFloor.cpp: the same draws and the same bytes,
# written by the plainest loop), 10 million entries to /dev/null each, all in one
# run; the rtf sheet's speed; then peak memory for a small and a large count (it
# streams, so the two should match).
# Usage: bench/companion-throughput.sh [build folder]   (default build/default)
set -euo pipefail
build=${1:-build/default}
names="$build/src/cli/korvellin-names"
floor="$build/bench/companion-floor"
count=10000000
runs=5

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

# The best of $runs wall-clock times of a command, in seconds.
best_seconds() {
    local best=
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s.%N)
        "$@" > /dev/null
        end=$(date +%s.%N)
        best=$(awk -v s="$start" -v e="$end" -v b="$best" 'BEGIN { d = e - s; print (b == "" || d < b) ? d : b }')
    done
    echo "$best"
}

printf '%-7s %-9s %14s %14s %7s\n' format secret 'floor Mentry/s' 'names Mentry/s' ratio
lowest=
for secret in "" --secret; do
    for format in text names tsv csv json jsonl; do
        floor_s=$(best_seconds "$floor" "$format" "$count" 1 $secret)
        names_s=$(best_seconds "$names" --format "$format" -n "$count" --seed 1 $secret)
        ratio=$(awk -v f="$floor_s" -v n="$names_s" 'BEGIN { printf "%.2f", f / n }')
        awk -v fmt="$format" -v sec="${secret:-off}" -v f="$floor_s" -v n="$names_s" -v c="$count" -v r="$ratio" \
            'BEGIN { printf "%-7s %-9s %14.1f %14.1f %6.2fx\n", fmt, sec, c / f / 1e6, c / n / 1e6, r }'
        lowest=$(awk -v l="$lowest" -v r="$ratio" 'BEGIN { print (l == "" || r < l) ? r : l }')
    done
done
echo "lowest ratio: ${lowest}x (goal: 0.80x or more)"
# The rtf sheet has no floor to compare with: its speed alone.
rtf_s=$(best_seconds "$names" --format rtf -n "$count" --seed 1 --secret --dethek)
awk -v n="$rtf_s" -v c="$count" 'BEGIN { printf "rtf with secret names and Dethek: %.1f Mentry/s\n", c / n / 1e6 }'
for n in 1000 10000000; do
    printf 'peak memory, %8d entries, text with secret names: %s KB\n' "$n" \
        "$( { /usr/bin/time -f %M "$names" -n "$n" --secret > /dev/null; } 2>&1 )"
    printf 'peak memory, %8d entries, rtf with secret names and Dethek: %s KB\n' "$n" \
        "$( { /usr/bin/time -f %M "$names" -n "$n" --format rtf --secret --dethek > /dev/null; } 2>&1 )"
done
