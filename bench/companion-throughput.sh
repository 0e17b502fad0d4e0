#!/usr/bin/env bash
# Entries per second of the companion writing TSV to /dev/null, and its peak
# memory for a small and a large count (it streams, so the two should match).
# Usage: bench/companion-throughput.sh [path/to/korvellin-names]
set -euo pipefail
names=${1:-build/default/src/cli/korvellin-names}
count=10000000
runs=5

best_seconds() {
    local best=
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s.%N)
        "$names" -n "$count" --format tsv --seed 1 "$@" > /dev/null
        end=$(date +%s.%N)
        best=$(awk -v s="$start" -v e="$end" -v b="$best" 'BEGIN { d = e - s; print (b == "" || d < b) ? d : b }')
    done
    echo "$best"
}


for mode in "" --secret; do
    seconds=$(best_seconds $mode)
    awk -v s="$seconds" -v n="$count" -v m="${mode:-(everyday names)}" \
        'BEGIN { printf "%-20s %6.1f million entries/s (best of runs: %.3f s)\n", m, n / s / 1e6, s }'
done
for n in 1000 10000000; do
    printf 'peak memory, %8d entries: %s KB\n' "$n" "$( { /usr/bin/time -f %M "$names" -n "$n" --format tsv --secret > /dev/null; } 2>&1 )"
done
