#!/usr/bin/env bash
# Builds the programs and the Debian package twice from copies of one source
# tree, as anyone rebuilding them would, and checks that korvellin,
# korvellin-names and every package come out the same to the byte. The second
# build differs in what must not matter: its folder (another name and depth),
# the dates of its sources, the clock (three days on, through faketime), the
# time zone and the umask of the build.
# Usage: check-reproducible.sh SOURCE_DIR
set -euo pipefail
source=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs=$(nproc)

command -v faketime >/dev/null || { echo "faketime is missing: scripts/install-deps.sh test"; exit 1; }

# The tree as the developer has it, without build folders or version control.
copy_tree() {
    mkdir -p "$1"
    tar -C "$source" --exclude-vcs --exclude=./build --exclude='./build-*' -cf - . | tar -C "$1" -xf -
}

# The build "make package" does, without the tests and benchmarks, which
# nothing here compares; each command runs through the given wrapper, if any.
build() {
    local tree=$1
    shift
    (
        cd "$tree"
        "$@" cmake --preset default -DKORVELLIN_WARNINGS_AS_ERRORS=OFF \
            -DKORVELLIN_BUILD_TESTS=OFF -DKORVELLIN_BUILD_BENCHMARKS=OFF
        "$@" cmake --build --preset default -j "$jobs"
        # As "make package" and dpkg-buildpackage do: the archive's modes follow it.
        umask 0022
        "$@" cpack --config build/default/CPackConfig.cmake -B "$tree/package"
    ) >"$tree.log" 2>&1 || { tail -n 40 "$tree.log"; echo "FAIL: the build in $tree failed"; exit 1; }
}

# The packager's name would otherwise come from git, which the copies lack.
export DEBFULLNAME="Reproducible Build" DEBEMAIL="reproducible@example.org"

first="$work/one/korvellin"
second="$work/second-build/of the same tree/k"
copy_tree "$first"
copy_tree "$second"
find "$second" -exec touch -h -d '2001-02-03 04:05:06' {} +

build "$first"
(
    umask 0002
    export TZ=NZST-13
    build "$second" faketime '+3 days'
)

failures=0
compare() {
    local what=$1 a=$2 b=$3
    if cmp -s "$a" "$b"; then
        echo "same: $what"
        return
    fi
    echo "FAIL: $what differs between the two builds"
    # What differs, as far as the tools at hand tell: the members and files of a
    # package with their modes and dates, or the texts inside a program.
    if command -v diffoscope >/dev/null; then
        diffoscope "$a" "$b" | head -n 60 || true
    elif [[ $a == *.deb ]]; then
        diff <(ar tv "$a"; dpkg-deb -c "$a"; dpkg-deb -I "$a") \
            <(ar tv "$b"; dpkg-deb -c "$b"; dpkg-deb -I "$b") | head -n 30 || true
    else
        diff <(strings -a "$a") <(strings -a "$b") | head -n 20 || true
    fi
    failures=$((failures + 1))
}
compare korvellin "$first/build/default/src/ui/korvellin" "$second/build/default/src/ui/korvellin"
compare korvellin-names "$first/build/default/src/cli/korvellin-names" \
    "$second/build/default/src/cli/korvellin-names"
for deb in "$first"/package/*.deb; do
    deb=$(basename "$deb")
    compare "the package $deb" "$first/package/$deb" "$second/package/$deb"
done
exit "$failures"
