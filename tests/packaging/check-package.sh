#!/usr/bin/env bash
# Builds the Debian packages and checks that together they carry what the
# install puts in place, that each depends on the real run-time packages and
# holds its own part, that the library's metadata is right, and that all pass
# lintian. With the page for browsers built, korvellin-web carries it alone.
# Usage: check-package.sh BUILD_DIR SOURCE_DIR [PATH/TO/korvellin.html]
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
web_page=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log") \
    || { cat "$work/cpack.log"; exit 1; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
package_file() {
    local file
    file=$(ls "$work"/out/"$1"_*.deb 2>/dev/null) || { fail "no package $1"; echo /dev/null; return; }
    echo "$file"
}
deb=$(package_file korvellin)
library_deb=$(package_file libkorvellin0)
dev_deb=$(package_file libkorvellin-dev)
version=$(dpkg-deb -f "$deb" Version)

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names() { sed 's/([^)]*)//g' | tr -s ', |' '\n\n\n' | sed '/^$/d'; }
has() { names <<<"$1" | grep -Eqx "$2"; }
# The libraries, under the names of this release (Debian 13 adds "t64" to some).
for needed in libqt6widgets6 libqt6gui6 libqt6printsupport6 libqt6svg6 libc6 fonts-comic-neue; do
    has "$depends" "${needed}(t64)?" || fail "Depends lacks $needed"
done
# What Qt loads without linking it, from whichever package holds it on this release.
holder() {
    local file
    file=$(find /usr/lib -path "*qt6/plugins/$1" -print -quit)
    [ -n "$file" ] && dpkg-query --search "$file" | sed 's/:.*//'
}
for plugin in platforms/libqxcb.so iconengines/libqsvgicon.so imageformats/libqsvg.so; do
    package=$(holder "$plugin") || { fail "no package holds Qt's $plugin here"; continue; }
    has "$depends" "$package" || fail "Depends lacks $package, which holds Qt's $plugin"
done
package=$(holder platforms/libqwayland-generic.so) || package=qt6-wayland
has "$(dpkg-deb -f "$deb" Recommends)" "$package" || fail "Recommends lacks $package"
[ "$(dpkg-deb -f "$deb" Package)" = korvellin ] || fail "the package is not called korvellin"

# The library: what it needs, as found; the symbols and shlibs that programs
# linked to it get their dependency from; ldconfig's trigger.
library_depends=$(dpkg-deb -f "$library_deb" Depends)
echo "libkorvellin0 Depends: $library_depends"
for needed in libc6 'libstdc\+\+6'; do
    has "$library_depends" "$needed" || fail "libkorvellin0's Depends lacks $needed"
done
control() { dpkg-deb --ctrl-tarfile "$1" | tar -xOf - "./$2" 2>/dev/null; }
[ "$(control "$library_deb" symbols)" = "$(cat "$source/packaging/libkorvellin0.symbols")" ] ||
    fail "libkorvellin0 does not carry packaging/libkorvellin0.symbols"
[ "$(control "$library_deb" shlibs)" = "libkorvellin 0 libkorvellin0 (>= $version)" ] ||
    fail "libkorvellin0's shlibs is '$(control "$library_deb" shlibs)'"
control "$library_deb" triggers | grep -qx 'activate-noawait ldconfig' || fail "libkorvellin0 has no ldconfig trigger"
[ "$(dpkg-deb -f "$dev_deb" Depends)" = "libkorvellin0 (= $version)" ] ||
    fail "libkorvellin-dev does not depend on libkorvellin0 of its own version"
# Each package its part: the run-time library alone in libkorvellin0, what a
# build uses in libkorvellin-dev with the library's manual page and the
# examples, neither in the program's package.
contents() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\.||'; }
contents "$library_deb" | grep -Eq '/lib/[^/]+/libkorvellin\.so\.0$' || fail "libkorvellin0 lacks libkorvellin.so.0"
contents "$library_deb" | grep -Eq '\.(h|a|pc|cmake)$|\.so$' && fail "libkorvellin0 holds development files"
for file in '/usr/include/korvellin\.h' '/libkorvellin\.so' '/libkorvellin\.a' '/pkgconfig/korvellin\.pc' \
    '/cmake/Korvellin/KorvellinConfig\.cmake' '/usr/share/man/man3/korvellin\.3\.gz' \
    '/usr/share/man/man3/korvellin_make_entry\.3\.gz' '/usr/share/doc/libkorvellin-dev/examples/c/names\.c' \
    '/usr/share/doc/libkorvellin-dev/examples/cmake/CMakeLists\.txt'; do
    contents "$dev_deb" | grep -Eq "$file\$" || fail "libkorvellin-dev lacks $file"
done
if [ -n "$web_page" ]; then
    web_deb=$(package_file korvellin-web)
    [ "$(dpkg-deb -f "$web_deb" Architecture)" = all ] || fail "korvellin-web is not Architecture: all"
    [ -z "$(dpkg-deb -f "$web_deb" Depends)" ] || fail "korvellin-web depends on something"
    [ "$(contents "$web_deb" | grep -v '^/usr/share/doc/korvellin-web/')" = /usr/share/korvellin/web/korvellin.html ] ||
        fail "korvellin-web holds other than the page: $(contents "$web_deb" | tr '\n' ' ')"
    dpkg-deb --fsys-tarfile "$web_deb" | tar -xOf - ./usr/share/korvellin/web/korvellin.html | cmp - "$web_page" ||
        fail "korvellin-web's page is not the page the build made"
else
    echo "no page for browsers in this build (no emscripten): korvellin-web not checked"
fi
contents "$deb" | grep -q korvellin.so && fail "the program's package holds the library"
contents "$deb" | grep -Eq '/man3/|/examples/' && fail "the program's package holds the library's page or examples"

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr > /dev/null
(cd "$work/stage" && find . \( -type f -o -type l \) | sed 's|^\.||' | sort) > "$work/installed"
for package in "$work"/out/*.deb; do contents "$package"; done | sort > "$work/packaged"
diff -u "$work/installed" "$work/packaged" || fail "the packages and the install hold different files"

# Pedantic includes the hardening tags; information (the font and its licence
# shipped with the program) may stay.
lintian --pedantic --fail-on error,warning,pedantic --tag-display-limit 0 "$work"/out/*.deb \
    || fail "lintian reports problems"

[ "$failures" -eq 0 ] && echo "packages OK"
exit "$failures"
