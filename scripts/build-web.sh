#!/usr/bin/env bash
# Builds the generator as WebAssembly with Debian's emscripten (make web): the
# npm package korvellin and its tarball, in a build folder of its own.
#
#   scripts/build-web.sh BUILD_DIR [CMAKE_ARGUMENT...]
set -euo pipefail
build_dir=$1
shift
source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$build_dir"
build_dir=$(cd "$build_dir" && pwd)

# Debian installs emscripten's cache of system libraries read-only and frozen,
# so a library it lacks (another variant, another release's set) cannot be
# built into it. The build has a cache of its own: links to Debian's prebuilt
# libraries where there are some, beside which emscripten builds any it lacks
# (about a minute for all), with a lock of its own.
export EM_CACHE="$build_dir/emcache" EM_FROZEN_CACHE=
debian_cache=/usr/share/emscripten/cache
if [ ! -d "$EM_CACHE" ] && [ -e "$debian_cache/sysroot_install.stamp" ]; then
    rm -rf "$EM_CACHE.new"
    cp -rs "$debian_cache/." "$EM_CACHE.new"
    rm -f "$EM_CACHE.new/cache.lock"
    mv "$EM_CACHE.new" "$EM_CACHE"
fi
# emscripten's tools load Debian's node modules (acorn), which a node other than
# Debian's does not look for on its own.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

emcmake cmake -S "$source_dir/src/web" -B "$build_dir" "$@"
cmake --build "$build_dir" -j "${JOBS:-$(nproc)}"
