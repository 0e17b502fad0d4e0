#!/usr/bin/env bash
# Installs what the browser tests take from the npm registry (tests/web's
# package.json, pinned by its package-lock.json: axe-core) into a folder of the
# build tree, and only when that folder does not hold the locked set already, so
# that a second run asks nothing of the network. make deps-test runs it after
# the Debian packages, which bring npm.
#
#   scripts/install-npm-deps.sh [FOLDER]   (default: build/web-test-tools)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$source_dir/build/web-test-tools}
wanted="$source_dir/tests/web"

if cmp -s "$wanted/package-lock.json" "$folder/package-lock.json" &&
    cmp -s "$wanted/package.json" "$folder/package.json" &&
    [ -e "$folder/node_modules/.package-lock.json" ]; then
    exit 0
fi
command -v npm >/dev/null || {
    echo "install-npm-deps: no npm (scripts/install-deps.sh test installs it)" >&2
    exit 1
}
echo "Installing the browser tests' npm packages into $folder"
mkdir -p "$folder"
cp "$wanted/package.json" "$wanted/package-lock.json" "$folder/"
# No package of the set runs a script of its own at install.
(cd "$folder" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error) || {
    rm -f "$folder/package-lock.json"
    echo "install-npm-deps: npm ci failed in $folder" >&2
    exit 1
}
