#!/usr/bin/env bash
# Checks the sources without running them: the layout of every C++ file against
# .clang-format, and the library code in src/ against the clang-tidy checks of
# .clang-tidy, with the compile commands of the default build (configure it
# first: "make lint" does). Run "clang-format -i FILE" to fix the layout.
# Usage: scripts/lint.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build/default}
jobs=$(nproc)

# Debian 12's clang tools; another version would format and check differently.
clang_format=$(command -v clang-format-14 || command -v clang-format || true)
clang_tidy=$(command -v clang-tidy-14 || true)
if [ -z "$clang_format" ] || [ -z "$clang_tidy" ]; then
    echo "lint: clang-format and clang-tidy-14 are needed: scripts/install-deps.sh test" >&2
    exit 2
fi

cpp_files() {
    find src tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0
}

status=0
echo "clang-format: every C++ file"
cpp_files | xargs -0 "$clang_format" --dry-run -Werror || {
    echo "lint: the files above are not formatted; run clang-format -i on them" >&2
    status=1
}

commands="$build/compile_commands.json"
if [ ! -f "$commands" ]; then
    echo "lint: no $commands; configure the build first (cmake --preset default)" >&2
    exit 2
fi
echo "clang-tidy: src/"
# The header filter is a regular expression, so the path is escaped for it.
src_pattern="^$(printf '%s' "$root/src/" | sed 's/[][\.*^$+?(){}|]/\\&/g')"
# Findings go to standard output; clang-tidy's counts of the warnings it hid in
# other code would bury them, so those lines go.
tidy() {
    local output status=0
    output=$("$clang_tidy" -p "$build" --quiet --header-filter="$src_pattern" "$1" 2>&1) || status=$?
    grep -v 'warnings\? generated\.$' <<<"$output" || true
    return "$status"
}
export -f tidy
export clang_tidy build src_pattern
# The files of src/ as the build compiles them; headers are checked through them.
jq -r '.[].file' "$commands" | awk -v src="$root/src/" 'index($0, src) == 1' | sort -u |
    xargs -P "$jobs" -I{} bash -c 'tidy "$1"' _ {} || {
    echo "lint: clang-tidy reports the findings above" >&2
    status=1
}
exit "$status"
