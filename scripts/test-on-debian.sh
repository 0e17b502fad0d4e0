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

for tool in debootstrap git; do
    command -v "$tool" >/dev/null || {
        echo "Installing $tool"
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q \
            --no-install-recommends "$tool" >/dev/null
    }
done

# The Debian archive this machine's own apt reads, as apt itself names it.
archive_of_label() {
    apt-get indextargets --format '$(LABEL) $(REPO_URI)' 'Identifier: Packages' |
        awk -v label="$1" '$1 == label { print $2; exit }'
}
mirror=${DEBIAN_MIRROR:-$(archive_of_label Debian)}
security=$(archive_of_label Debian-Security)
[ -n "$mirror" ] || {
    echo "test-on-debian: apt reads no Debian archive here; set DEBIAN_MIRROR" >&2
    exit 1
}

root="$tree/build/debian-$suite"
rm -rf --one-file-system "$root"
mkdir -p "$root"
echo "=== debootstrap $suite"
debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
    tail -20 "$root.debootstrap.log"
    exit 1
}

# The release's updates, and its security archive where this machine knows one.
{
    printf 'deb %s %s main\ndeb %s %s-updates main\n' "$mirror" "$suite" "$mirror" "$suite"
    [ -z "$security" ] || printf 'deb %s %s-security main\n' "$security" "$suite"
} >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

git clone --quiet --no-hardlinks "$tree" "$root/root/korvellin"

echo "=== make ${targets[*]} on Debian $suite ($(cat "$root/etc/debian_version"))"
# A mount and process namespace of its own: the chroot's file systems and every
# program the tests start (X servers, compositors, D-Bus) end with this command.
unshare --mount --pid --fork --kill-child --propagation private \
    bash -euo pipefail -c '
        root=$1
        shift
        mount -t proc proc "$root/proc"
        mount --rbind /sys "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
        mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
        exec chroot "$root" /usr/bin/env -i \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" \
            /root/korvellin/make "$@"
    ' bash "$root" "${targets[@]}"
