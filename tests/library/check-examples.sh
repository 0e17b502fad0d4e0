#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) and builds the C example
# against it the two usual ways, pkg-config and CMake's find_package, and runs
# each: it must print what the companion prints for the same entries. Both are
# built from the copies libkorvellin-dev installs, as a developer finds them,
# not from the source tree.
# Usage: check-examples.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
command -v pkg-config >/dev/null || { echo "pkg-config is missing: scripts/install-deps.sh test"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr > /dev/null
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

libdir=$(dirname "$(find "$stage/usr" -name libkorvellin.so.0 -print -quit)")
examples="$stage/usr/share/doc/libkorvellin-dev/examples"
for example in c/names.c cmake/CMakeLists.txt; do
    [ -f "$examples/$example" ] || { echo "FAIL: $example is not installed in ${examples#"$stage"}"; exit 1; }
done
expected=$("$build/src/cli/korvellin-names" --seed 42 -n 5 --secret --format names)
check_run() {
    local program=$1
    local printed
    printed=$(LD_LIBRARY_PATH="$libdir" "$program") || { fail "$(basename "$program") failed"; return; }
    [ "$printed" = "$expected" ] || fail "$(basename "$program") printed other names: $printed"
}

# pkg-config with the staging folder as the system root, as a distribution's
# build finds what is installed under DESTDIR.
pkg_config() {
    PKG_CONFIG_SYSROOT_DIR="$stage" PKG_CONFIG_LIBDIR="$libdir/pkgconfig" pkg-config "$@"
}
[ "$(pkg_config --modversion korvellin)" = "$(sed -n 's/^#define KORVELLIN_VERSION_STRING "\(.*\)"/\1/p' \
    "$stage/usr/include/korvellin.h")" ] || fail "pkg-config and the header name different versions"
# shellcheck disable=SC2046
cc -std=c99 -Wall -Wextra -pedantic -Werror "$examples/c/names.c" \
    $(pkg_config --cflags --libs korvellin) -o "$work/names-pkg-config" || fail "the example does not build through pkg-config"
check_run "$work/names-pkg-config"

cmake -S "$examples/cmake" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$stage/usr" \
    -DCMAKE_C_FLAGS="-Wall -Wextra -pedantic -Werror" > "$work/consumer.log" 2>&1 &&
    cmake --build "$work/consumer" >> "$work/consumer.log" 2>&1 ||
    { cat "$work/consumer.log"; fail "the example does not build through find_package"; }
check_run "$work/consumer/names"
check_run "$work/consumer/names-static"
# The static one carries the library inside it.
readelf -d "$work/consumer/names-static" 2>/dev/null | grep -q libkorvellin && fail "names-static needs the shared library"

[ "$failures" -eq 0 ] && echo "examples OK"
exit "$failures"
