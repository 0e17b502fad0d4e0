#!/usr/bin/env bash
# Installs the Debian packages a group of tasks needs, and only those missing, so
# that a second run costs a dpkg query. Groups: build (enough to build and run the
# program and the companion), python (enough to pip install the Python module
# into a virtual environment, without Qt), web (enough to build the generator as
# WebAssembly and its npm package), test (all of these, and what the whole
# build, the test suite, the benchmarks and the packages use). --list prints a
# group's packages instead.
#
#   scripts/install-deps.sh [--list] GROUP...
set -euo pipefail
list_only=false
if [ "${1:-}" = --list ]; then
    list_only=true
    shift
fi

build_packages=(
    cmake g++ make dpkg-dev
    qt6-base-dev qt6-svg-dev libgl-dev
    qt6-tools-dev qt6-l10n-tools
    libxcb1-dev libcups2-dev
    python3 python3-fonttools python3-munkres
    fonts-comic-neue
)
python_packages=(cmake g++ make python3-dev pybind11-dev python3-venv)
test_packages=(
    git
    libgtest-dev libgmock-dev libbenchmark-dev
    clang clang-format clang-tidy jq pkgconf binutils groff-base man-db
    unrtf poppler-utils libreoffice-writer-nogui faketime acl
    qt6-translations-l10n
    xvfb x11-utils time file
    desktop-file-utils appstream lintian devscripts abigail-tools
    dbus-daemon at-spi2-core python3-pyatspi
    bash-completion zsh fish
    weston qt6-wayland
    cups-daemon cups-client
    nodejs npm chromium chromium-driver firefox-esr
)
web_packages=(cmake make emscripten nodejs npm)

# Wanted on the releases that have them: Debian 13 moved Qt's SVG plugins, which
# draw the tool bar's pictures, out of libqt6svg6 into a package of their own.
build_packages_where_known=(qt6-svg-plugins)

packages=()
packages_where_known=()
for group in "$@"; do
    case "$group" in
    build | test) packages+=("${build_packages[@]}")
        packages_where_known+=("${build_packages_where_known[@]}") ;;&
    python | test) packages+=("${python_packages[@]}") ;;&
    web | test) packages+=("${web_packages[@]}") ;;&
    test) packages+=("${test_packages[@]}") ;;
    build | python | web) ;;
    *) echo "install-deps: unknown group '$group' (use build, python, test or web)" >&2; exit 2 ;;
    esac
done

# Each package once, in the order the groups name them.
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | awk '!seen[$0]++')

# A package that an installed one provides counts as installed: a nodejs from
# elsewhere provides npm, and conflicts with Debian's.
mapfile -t provided < <(dpkg-query -W -f='${db:Status-Status} ${Provides}\n' 2>/dev/null |
    awk '$1 == "installed" { $1 = ""; gsub(/\([^)]*\)|,/, " "); for (i = 1; i <= NF; i++) print $i }')
installed() {
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ] ||
        [[ " ${provided[*]} " == *" $1 "* ]]
}
known() { apt-cache show --no-all-versions "$1" >/dev/null 2>&1; }
missing=()
for package in "${packages[@]}"; do
    installed "$package" || missing+=("$package")
done
# Asked again after apt-get update, which may tell of more.
add_missing_where_known() {
    local package
    for package in "${packages_where_known[@]}"; do
        installed "$package" || ! known "$package" || [[ " ${missing[*]} " == *" $package "* ]] ||
            missing+=("$package")
    done
}
if $list_only; then
    printf '%s\n' "${packages[@]}"
    for package in "${packages_where_known[@]}"; do known "$package" && echo "$package"; done
    exit 0
fi
add_missing_where_known
[ ${#missing[@]} -eq 0 ] && exit 0

# Never waits for a password: without root or password-less sudo it names what
# to install and the one command that does it, and stops, so that an unattended
# run fails at once instead of hanging. The command is the whole of what a
# fresh machine needs: the package lists too, which may be missing or stale.
# cannot_install REASON [HOW_ROOT_RUNS_IT]
cannot_install() {
    local command="apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    [ -z "${2:-}" ] || command="$2 '$command'"
    echo "install-deps: cannot install the missing Debian packages ($1): ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "    $command" >&2
    exit 1
}
sudo=()
as_root=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || cannot_install "not root, and there is no sudo" "su -c"
    sudo -n true 2>/dev/null || cannot_install "not root, and sudo asks for a password" "sudo sh -c"
    sudo=(sudo -n)
    as_root="sudo sh -c"
fi
echo "Installing missing Debian packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q ||
    cannot_install "apt-get update failed" "$as_root"
add_missing_where_known
# python3-munkres with python3-fonttools keeps apt from pulling in scipy.
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}" ||
    cannot_install "apt-get install failed" "$as_root"
