#!/usr/bin/env bash
# Builds the fuzz targets with Clang in a build folder of their own and runs the
# RTF writer's for a short while (FUZZ_SECONDS, default 60). Any finding stops it
# with the failing input saved in the build folder, and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz
cmake -S . -B "$build" \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKORVELLIN_BUILD_FUZZERS=ON \
    -DKORVELLIN_BUILD_TESTS=OFF \
    -DKORVELLIN_BUILD_BENCHMARKS=OFF
cmake --build "$build" --target korvellin-rtf-fuzz -j "$(nproc)"
mkdir -p "$build/rtf-corpus"
cd "$build"
./fuzz/korvellin-rtf-fuzz -max_total_time="${FUZZ_SECONDS:-60}" -print_final_stats=1 rtf-corpus
