#!/usr/bin/env bash
# Builds the Debian package and checks that it carries what the install puts in
# place, depends on the real run-time packages, and passes lintian.
# Usage: check-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log") \
    || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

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

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr > /dev/null
(cd "$work/stage" && find . -type f | sed 's|^\.||' | sort) > "$work/installed"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\.||' | sort > "$work/packaged"
diff -u "$work/installed" "$work/packaged" || fail "the package and the install hold different files"

# Pedantic includes the hardening tags; information (the font and its licence
# shipped with the program) may stay.
lintian --pedantic --fail-on error,warning,pedantic --tag-display-limit 0 "$deb" \
    || fail "lintian reports problems"

[ "$failures" -eq 0 ] && echo "package OK"
exit "$failures"
