#!/usr/bin/env bash
# Makes a fresh minimal Debian of the given release in ROOT (removed first), with
# debootstrap, from the Debian archive this machine's apt reads, and apt set up
# for the release, its updates and its security archive. Run as root.
# DEBIAN_MIRROR overrides the archive.
#
#   scripts/make-debian-chroot.sh SUITE ROOT
set -euo pipefail
suite=${1:?usage: make-debian-chroot.sh SUITE ROOT}
root=${2:?usage: make-debian-chroot.sh SUITE ROOT}

for tool in debootstrap git; do
    command -v "$tool" >/dev/null || {
        echo "Installing $tool"
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q \
            --no-install-recommends "$tool" >/dev/null
    }
done

# The archive as apt itself names it.
archive_of_label() {
    apt-get indextargets --format '$(LABEL) $(REPO_URI)' 'Identifier: Packages' |
        awk -v label="$1" '$1 == label { print $2; exit }'
}
mirror=${DEBIAN_MIRROR:-$(archive_of_label Debian)}
security=$(archive_of_label Debian-Security)
[ -n "$mirror" ] || {
    echo "make-debian-chroot: apt reads no Debian archive here; set DEBIAN_MIRROR" >&2
    exit 1
}

rm -rf --one-file-system "$root"
mkdir -p "$root"
echo "=== debootstrap $suite"
debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
    tail -20 "$root.debootstrap.log"
    exit 1
}
{
    printf 'deb %s %s main\ndeb %s %s-updates main\n' "$mirror" "$suite" "$mirror" "$suite"
    [ -z "$security" ] || printf 'deb %s %s-security main\n' "$security" "$suite"
} >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
