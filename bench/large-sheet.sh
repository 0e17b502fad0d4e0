#!/usr/bin/env bash
# Paste, save and print times and peak memory for very large sheets, each size
# and way of pasting in a process of its own so that each peak is its own.
#
#   large-sheet.sh BENCH_PROGRAM [MEGABYTES...]     (default: 5 50)
#
# The RTF and PDF files go to a temporary folder that is removed afterwards.
set -euo pipefail
bench=$1
shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(5 50)

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export QT_QPA_PLATFORM=offscreen
for size in "${sizes[@]}"; do
    for way in "" --over-selection; do
        # shellcheck disable=SC2086 # an empty way adds no argument
        "$bench" "$size" "$folder" $way 2> >(grep -v -e propagateSizeHints -e XDG_RUNTIME_DIR >&2)
        rm -f "$folder"/*
        echo
    done
done
