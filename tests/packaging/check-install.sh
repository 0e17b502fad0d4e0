#!/usr/bin/env bash
# Installs the build into a staging folder, as a distribution would with DESTDIR,
# and checks what a desktop needs of it.
# Usage: check-install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr > /dev/null
share="$stage/usr/share"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

desktop="$share/applications/$app_id.desktop"
metainfo="$share/metainfo/$app_id.metainfo.xml"
[ -f "$desktop" ] || fail "no desktop entry $desktop"
[ -f "$metainfo" ] || fail "no metainfo $metainfo"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the entry"
# Pedantic notes and information may stay (the id has capitals, and the metainfo
# names its developer in both the old and the new form); no warning may.
appstreamcli validate --no-net --pedantic --explain "$metainfo" > "$stage/appstream.log" 2>&1 \
    || { cat "$stage/appstream.log"; fail "appstreamcli rejects the metainfo"; }
grep -E '^[EW]:' "$stage/appstream.log" && fail "appstreamcli warns about the metainfo"

exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$stage/usr/bin/$exec_program" ] || fail "Exec names $exec_program, which is not installed"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"
for size in 16 22 24 32 48 64 128 256; do
    png="$share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -f "$png" ] || { fail "no $size px icon"; continue; }
    file "$png" | grep -q "$size x $size" || fail "$png is not $size x $size"
done
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $app_id.desktop"

[ -x "$stage/usr/bin/korvellin-names" ] || fail "korvellin-names is not installed"
font="$share/fonts/truetype/korvellin/Dethek.ttf"
fc-scan --format '%{family}\n' "$font" | grep -qx Dethek \
    || fail "the Dethek face is not installed with the fonts"
full_name=$(fc-scan --format '%{fullname}' "$font")
grep -qF "<font>$full_name</font>" "$metainfo" || fail "the metainfo does not provide the font as $full_name"
# hardening-check finds control-flow and branch protection in no program linked on
# Debian 12 or 13, Debian's own included: the C start-up files lack the marking.
# That the compiler was asked for it, where this release's dpkg-buildflags asks,
# is checked on the compile commands instead.
not_findable=(--nocfprotection)
[[ "$(hardening-check --help 2>&1)" == *--nobranchprotection* ]] && not_findable+=(--nobranchprotection)
for program in korvellin korvellin-names; do
    hardening-check --quiet "${not_findable[@]}" "$stage/usr/bin/$program" ||
        fail "$program is built without hardening"
done
if DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS | grep -qw -- -fcf-protection; then
    unprotected=$(jq -r '.[] | select(.file | test("/src/")) | select(.command | test("-fcf-protection") | not) | .file' \
        "$build/compile_commands.json")
    [ -z "$unprotected" ] || fail "compiled without -fcf-protection: $unprotected"
fi
for page in korvellin korvellin-names; do
    man_page="$share/man/man1/$page.1.gz"
    [ -f "$man_page" ] || { fail "no manual page for $page"; continue; }
    zcat "$man_page" | groff -man -Tutf8 -ww -z 2>&1 | grep . && fail "groff warns about $page.1"
done

# The library where the system's linker, pkg-config and CMake look: the
# architecture's own library folder.
multiarch=$(gcc -print-multiarch)
library_dir="$stage/usr/lib/$multiarch"
[ -f "$stage/usr/include/korvellin.h" ] || fail "korvellin.h is not installed"
for file in libkorvellin.so.0 libkorvellin.so libkorvellin.a pkgconfig/korvellin.pc \
    cmake/Korvellin/KorvellinConfig.cmake cmake/Korvellin/KorvellinConfigVersion.cmake; do
    [ -e "$library_dir/$file" ] || fail "$file is not installed in usr/lib/$multiarch"
done
[ "$(readlink "$library_dir/libkorvellin.so")" = libkorvellin.so.0 ] ||
    fail "libkorvellin.so does not link to the SONAME"
grep -qx 'prefix=/usr' "$library_dir/pkgconfig/korvellin.pc" || fail "korvellin.pc does not name the install's prefix"
# Its copies are of sizes known only at run time, which no checked function
# checks, so hardening-check finds none; the compile commands show
# _FORTIFY_SOURCE asked for.
hardening-check --quiet --nofortify "${not_findable[@]}" "$library_dir/libkorvellin.so.0" ||
    fail "libkorvellin.so.0 is built without hardening"
jq -e '.[] | select(.file | test("src/library/")) | .command | test("-D_FORTIFY_SOURCE=")' \
    "$build/compile_commands.json" >/dev/null || fail "the library is compiled without _FORTIFY_SOURCE"

[ "$failures" -eq 0 ] && echo "installed layout OK"
exit "$failures"
