#!/usr/bin/env bash
# Installs the Debian packages a group of tasks needs, and only those missing, so
# that a second run costs a dpkg query. Groups: build (enough to build and run the
# program), test (adds what the test suite and benchmarks use).
set -euo pipefail

build_packages=(
    cmake g++ make
    qt6-base-dev qt6-svg-dev libgl-dev
    libxcb1-dev
    python3 python3-fonttools python3-munkres
    fonts-comic-neue
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang
    unrtf poppler-utils
    xvfb x11-utils time file
    desktop-file-utils appstream lintian dpkg-dev
    weston qt6-wayland
)

packages=()
for group in "$@"; do
    case "$group" in
    build) packages+=("${build_packages[@]}") ;;
    test) packages+=("${build_packages[@]}" "${test_packages[@]}") ;;
    *) echo "install-deps: unknown group '$group' (use build or test)" >&2; exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing Debian packages: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
# python3-munkres with python3-fonttools keeps apt from pulling in scipy.
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
