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
# The tests' npm packages, installed by this machine's npm where it has one: the
# chroot does not share this machine's trust in the certificates of the network
# it reaches the registry through, and its own make deps-test then finds them in
# place (where this machine has no npm, it installs them itself).
if command -v npm >/dev/null; then
    "$root/root/korvellin/scripts/install-npm-deps.sh"
fi

echo "=== make ${targets[*]} on Debian $suite ($(cat "$root/etc/debian_version"))"
# shellcheck source=scripts/lib/chroot-costs.sh
source "$tree/scripts/lib/chroot-costs.sh"
costs_start "$root"
in_chroot="$tree/scripts/run-in-debian-chroot.sh"
"$in_chroot" "$root" -- /root/korvellin/make deps-test
"$in_chroot" "$root" --net -- /root/korvellin/make "${targets[@]}"
echo "make ${targets[*]} on Debian $suite: $(packages_added) packages installed," \
    "$(megabytes_added) MB of disk, $(time_taken)"

if [[ " ${targets[*]} " == *" package "* ]]; then
    "$tree/scripts/install-package-on-debian.sh" "$suite" "$root"/root/korvellin/build/package/korvellin_*.deb
fi
