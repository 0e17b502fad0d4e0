#!/bin/sh
# The Makefile's targets on a machine that may not have make yet, such as a
# fresh minimal Debian: installs it first (with the rest the build needs), then
# hands over.  ./make run, ./make test, ./make lint, ...
set -e
cd "$(dirname "$0")"
command -v make >/dev/null || bash scripts/install-deps.sh build
exec make "$@"
