#!/usr/bin/env bash
# Makes a fresh minimal Debian of the given release in ROOT (removed first), with
# debootstrap, from the Debian archive this machine's apt reads, git its one
# addition, and apt set up for the release, its updates and its security
# archive. Run as root. DEBIAN_MIRROR overrides the archive.
#
#   scripts/make-debian-chroot.sh SUITE ROOT
#
# debootstrap runs once a release: its result is kept beside ROOT as
# debian-SUITE-base for a day, and every chroot of the release is a copy of it,
# so that the several fresh machines of one check cost one download.
set -euo pipefail
suite=${1:?usage: make-debian-chroot.sh SUITE ROOT}
root=${2:?usage: make-debian-chroot.sh SUITE ROOT}
base="$(dirname "$root")/debian-$suite-base"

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

make_base() {
    local mirror security
    mirror=${DEBIAN_MIRROR:-$(archive_of_label Debian)}
    security=$(archive_of_label Debian-Security)
    [ -n "$mirror" ] || {
        echo "make-debian-chroot: apt reads no Debian archive here; set DEBIAN_MIRROR" >&2
        exit 1
    }
    rm -rf --one-file-system "$base"
    mkdir -p "$base"
    echo "=== debootstrap $suite"
    debootstrap --variant=minbase --include=git "$suite" "$base" "$mirror" \
        >"$base.debootstrap.log" 2>&1 || {
        tail -20 "$base.debootstrap.log"
        exit 1
    }
    {
        printf 'deb %s %s main\ndeb %s %s-updates main\n' "$mirror" "$suite" "$mirror" "$suite"
        [ -z "$security" ] || printf 'deb %s %s-security main\n' "$security" "$suite"
    } >"$base/etc/apt/sources.list"
    cp /etc/resolv.conf "$base/etc/resolv.conf" 2>/dev/null || true
    touch "$base.complete"
}

# A base is used only when debootstrap finished it, and not past a day, so that
# it keeps up with the archive's updates.
[ -n "$(find "$base.complete" -mmin -1440 2>/dev/null)" ] || make_base

rm -rf --one-file-system "$root"
cp -a "$base" "$root"
