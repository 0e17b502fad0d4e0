#!/usr/bin/env bash
# Paste, save and print times and peak memory for very large sheets, each size
# and way of pasting in a process of its own so that each peak is its own.
#
#   large-sheet.sh BENCH_PROGRAM [MEGABYTES...]     (default: 5 50)
#   large-sheet.sh BENCH_PROGRAM --pastes [SECONDS]
#
# The RTF and PDF files go to a temporary folder that is removed afterwards.
# --pastes times each clipboard that once froze the window, one process each,
# ended after SECONDS (default 60) if it has not finished by then.
set -euo pipefail
bench=$1
shift
export QT_QPA_PLATFORM=offscreen
quiet() { grep -v -e propagateSizeHints -e XDG_RUNTIME_DIR >&2; }

if [ "${1:-}" = --pastes ]; then
    limit=${2:-60}
    for paste in line-250k line-500k line-1m line-10m html-p-800k html-p-1m \
        html-p-1.9m-short-plain html-1000px-60k html-only-1m plain-1.6m; do
        timeout "$limit" "$bench" --paste "$paste" 2> >(quiet) ||
            printf '%-24s still busy at %s s\n' "$paste" "$limit"
    done
    exit 0
fi

sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(5 50)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
for size in "${sizes[@]}"; do
    for way in "" --over-selection; do
        # shellcheck disable=SC2086 # an empty way adds no argument
        "$bench" "$size" "$folder" $way 2> >(quiet)
        rm -f "$folder"/*
        echo
    done
done
