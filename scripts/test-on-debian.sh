#!/usr/bin/env bash
# Runs the README's test command on a fresh minimal Debian of the given release:
# a chroot made by debootstrap from the archive this machine's apt uses, a clone
# of the committed tree in it, and nothing installed by hand; the README's
# command installs what the tests need.
#
#   scripts/test-on-debian.sh SUITE [MAKE_TARGET...]   (default target: test)
#
# e.g. scripts/test-on-debian.sh trixie, or bookworm, or trixie quick-test.
# Needs root (or sudo without a password) for debootstrap, chroot and mounts. The
# chroot lives in build/debian-SUITE and is made anew on every run; its mounts
# and processes live in namespaces of their own, so that they end with the run
# whatever happens. DEBIAN_MIRROR overrides the archive.
# With "package" among the targets, the package made there is then installed on
# another fresh chroot of the release (install-package-on-debian.sh).
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
suite=${1:?usage: test-on-debian.sh SUITE [MAKE_TARGET...]}
shift
targets=("${@:-test}")

if [ "$(id -u)" -ne 0 ]; then
    sudo -n true 2>/dev/null || {
        echo "test-on-debian: needs root, or sudo without a password" >&2
        exit 1
    }
    exec sudo -n --preserve-env=CI,DEBIAN_MIRROR "$0" "$suite" "${targets[@]}"
fi

root="$tree/build/debian-$suite"
"$tree/scripts/make-debian-chroot.sh" "$suite" "$root"

git clone --quiet --no-hardlinks "$tree" "$root/root/korvellin"

echo "=== make ${targets[*]} on Debian $suite ($(cat "$root/etc/debian_version"))"
# in_chroot [UNSHARE_OPTION...] -- MAKE_TARGET...: the README's make in the chroot,
# in a mount and process namespace of its own, so that the chroot's file systems
# and every program the tests start (X servers, compositors, D-Bus, CUPS) end
# with it.
in_chroot() {
    local options=()
    while [ "$1" != -- ]; do options+=("$1"); shift; done
    shift
    unshare "${options[@]}" --mount --pid --fork --kill-child --propagation private \
        bash -euo pipefail -c '
            root=$1
            shift
            # A new network namespace starts with its loopback down.
            if [ -e /proc/self/ns/net ] && command -v ip >/dev/null; then
                ip link set lo up 2>/dev/null || true
            fi
            mount -t proc proc "$root/proc"
            mount --rbind /sys "$root/sys"
            mount --rbind /dev "$root/dev"
            mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
            mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
            exec chroot "$root" /usr/bin/env -i \
                PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
                HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" \
                /root/korvellin/make "$@"
        ' bash "$root" "$@"
}
# The packages first, with the archive in reach; then the targets in a network
# namespace of their own, since X clients reach a display by an abstract socket
# name that every chroot on the machine shares: a display of the same number
# elsewhere would take the tests' connections.
in_chroot -- deps-test
in_chroot --net -- "${targets[@]}"

if [[ " ${targets[*]} " == *" package "* ]]; then
    "$tree/scripts/install-package-on-debian.sh" "$suite" "$root"/root/korvellin/build/package/korvellin_*.deb
fi
