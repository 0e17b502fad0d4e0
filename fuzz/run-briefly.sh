#!/usr/bin/env bash
# Builds the fuzz targets with the fuzz preset (Clang, build/fuzz) and runs the
# RTF writer's for a short while (FUZZ_SECONDS, default 60), starting from the
# checked-in sheets of fuzz/corpus. Any finding stops it with the failing input
# saved in the build folder, and the script fails.
#
# To write the seed corpus again (after a change of the input encoding):
#   fuzz/run-briefly.sh --write-seeds
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz # the fuzz preset's
cmake --preset fuzz -DKORVELLIN_WARNINGS_AS_ERRORS="${KORVELLIN_WARNINGS_AS_ERRORS:-OFF}"

if [ "${1:-}" = --write-seeds ]; then
    cmake --build --preset fuzz --target korvellin-rtf-fuzz-seeds -j "$(nproc)"
    "$build/fuzz/korvellin-rtf-fuzz-seeds" fuzz/corpus
    exit
fi

cmake --build --preset fuzz --target korvellin-rtf-fuzz -j "$(nproc)"
# The fuzzer adds what it finds to the corpus it is given, so it gets a copy and
# the checked-in seeds stay as they are.
mkdir -p "$build/rtf-corpus"
cp fuzz/corpus/* "$build/rtf-corpus/"
cd "$build"
./fuzz/korvellin-rtf-fuzz -max_total_time="${FUZZ_SECONDS:-60}" -print_final_stats=1 rtf-corpus
