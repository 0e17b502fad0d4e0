#!/usr/bin/env bash
# Builds the fuzz targets with the fuzz preset (Clang, build/fuzz) and runs each
# for its share of a short while (FUZZ_SECONDS, default 60, split evenly): the
# RTF writer's from the checked-in sheets of fuzz/corpus, the name-set reader's
# from the shipped sets and the tests' own. Any finding stops it with the
# failing input saved in the build folder, and the script fails.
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

cmake --build --preset fuzz --target korvellin-rtf-fuzz korvellin-set-fuzz -j "$(nproc)"
share=$((${FUZZ_SECONDS:-60} / 2))
# A fuzzer adds what it finds to the corpus it is given, so each gets a copy and
# the seeds stay as they are.
mkdir -p "$build/rtf-corpus" "$build/set-corpus"
cp fuzz/corpus/* "$build/rtf-corpus/"
cp src/generator/sets/dwarves.toml examples/sets/*.toml tests/generator/sets/*.toml \
    "$build/set-corpus/"
cd "$build"
./fuzz/korvellin-rtf-fuzz -max_total_time="$share" -print_final_stats=1 rtf-corpus
./fuzz/korvellin-set-fuzz -max_total_time="$share" -print_final_stats=1 \
    -dict=../../fuzz/name-set.dict set-corpus
