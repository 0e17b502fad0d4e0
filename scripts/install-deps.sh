#!/usr/bin/env bash
# Installs the Debian packages a group of tasks needs, and only those missing, so
# that a second run costs a dpkg query. Groups: build (enough to build and run the
# program), test (adds what the test suite and benchmarks use).
set -euo pipefail

build_packages=(
    cmake g++ make
    qt6-base-dev qt6-svg-dev libgl-dev
    qt6-tools-dev qt6-l10n-tools
    libxcb1-dev
    python3 python3-fonttools python3-munkres
    fonts-comic-neue
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang clang-format clang-tidy jq
    unrtf poppler-utils libreoffice-writer-nogui faketime
    qt6-translations-l10n
    xvfb x11-utils time file
    desktop-file-utils appstream lintian dpkg-dev devscripts
    dbus-daemon at-spi2-core python3-pyatspi
    bash-completion zsh fish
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

# Never waits for a password: without root or password-less sudo it says what to
# install and stops, so that an unattended run fails at once instead of hanging.
install_command="sudo apt-get install --no-install-recommends ${missing[*]}"
cannot_install() {
    echo "install-deps: cannot install the missing Debian packages ($1): ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "    $install_command" >&2
    exit 1
}
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || cannot_install "not root, and there is no sudo"
    sudo -n true 2>/dev/null || cannot_install "not root, and sudo asks for a password"
    sudo=(sudo -n)
fi
echo "Installing missing Debian packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q ||
    cannot_install "apt-get update failed"
# python3-munkres with python3-fonttools keeps apt from pulling in scipy.
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}" ||
    cannot_install "apt-get install failed"
