#!/usr/bin/env bash
# The companion's time per entry at 10^5, 10^6, 10^7 and 10^8 entries, in every
# line format, with and without secret names, to /dev/null: it streams, so the
# time per entry should stay the same at every count. The start-up (a run of
# no entries) is taken off first, or it would be most of 10^5's time. The
# median of a few runs each; about ten minutes.
# Usage: bench/companion-growth.sh [build folder]   (default build/default)
# ROUNDS (3) in the environment changes the runs of each count.
set -euo pipefail
build=${1:-build/default}
names="$build/src/cli/korvellin-names"
runs=${ROUNDS:-3}
counts=(100000 1000000 10000000 100000000)

# shellcheck source=bench/lib/timing.sh
. "$(dirname "$0")/lib/timing.sh"

printf '%-7s %-9s' format secret
for n in "${counts[@]}"; do printf ' %12s' "ns/entry $n" | sed 's/00000000/0^8/; s/0000000/0^7/; s/000000/0^6/; s/00000/0^5/'; done
printf ' %9s\n' '10^8/10^7'
for secret in "" --secret; do
    for format in text names tsv csv json jsonl; do
        printf '%-7s %-9s' "$format" "${secret:-off}"
        per_entry=()
        start_up=$(for _ in $(seq "$runs"); do
            seconds "$names" --format "$format" -n 0 --seed 1 $secret
        done | median)
        for n in "${counts[@]}"; do
            s=$(for _ in $(seq "$runs"); do
                seconds "$names" --format "$format" -n "$n" --seed 1 $secret
            done | median)
            per_entry+=("$(awk -v s="$s" -v z="$start_up" -v n="$n" 'BEGIN { printf "%.1f", (s - z) / n * 1e9 }')")
            printf ' %12s' "${per_entry[-1]}"
        done
        awk -v a="${per_entry[3]}" -v b="${per_entry[2]}" 'BEGIN { printf " %8.2fx\n", a / b }'
    done
done
