#!/usr/bin/env bash
# Builds the Python package korvellin as a wheel in OUTDIR, through the backend
# that pyproject.toml names for pip, without pip. The wheel is for the Python
# that PYTHON names (default Debian's /usr/bin/python3, so any venv made from
# it installs it). With BUILD_DIR the CMake build is kept there for the next run.
#
#   scripts/build-wheel.sh OUTDIR [BUILD_DIR]
#
# Needs the Debian packages cmake, make, g++, python3-dev and pybind11-dev.
# Prints the wheel's path, and nothing else on standard output.
set -euo pipefail
usage="usage: build-wheel.sh OUTDIR [BUILD_DIR]"
tree=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "${1:?$usage}"
out=$(cd "$1" && pwd)
build_dir=${2:+$(mkdir -p "$2" && cd "$2" && pwd)}
cd "$tree"
# Backends run in the source tree; no bytecode is left there.
exec "${PYTHON:-/usr/bin/python3}" -B - "$out" "$build_dir" <<'BUILD'
import importlib, os, sys, tomllib

out, build_dir = sys.argv[1:]
with open("pyproject.toml", "rb") as pyproject:
    system = tomllib.load(pyproject)["build-system"]
sys.path[:0] = [os.path.abspath(folder) for folder in system["backend-path"]]
backend = importlib.import_module(system["build-backend"])
wheel = backend.build_wheel(out, {"build-dir": build_dir} if build_dir else {})
print(os.path.join(out, wheel))
BUILD
