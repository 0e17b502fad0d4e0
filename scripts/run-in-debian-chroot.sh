#!/usr/bin/env bash
# Runs a command in a Debian chroot, in mount and process namespaces of its own,
# so that the chroot's file systems and every program the command starts (X
# servers, compositors, D-Bus, CUPS) end with it; with --net in a network
# namespace of its own too, where only the loopback is up: X clients reach a
# display by an abstract socket name that every chroot on the machine shares,
# so a display of the same number elsewhere would take their connections.
#
#   scripts/run-in-debian-chroot.sh ROOT [--net] -- COMMAND [ARG...]
#
# The command sees a clean environment (PATH, HOME, LANG, TERM, CI) and fresh
# temporary folders. Needs root.
set -euo pipefail
root=${1:?usage: run-in-debian-chroot.sh ROOT [--net] -- COMMAND [ARG...]}
shift
options=()
while [ "${1:-}" != -- ]; do
    case "${1:-}" in
    --net) options+=(--net) ;;
    *) echo "run-in-debian-chroot: unknown option '${1:-}'" >&2; exit 2 ;;
    esac
    shift
done
shift

exec unshare "${options[@]}" --mount --pid --fork --kill-child --propagation private \
    bash -euo pipefail -c '
        root=$1
        shift
        # A new network namespace starts with its loopback down.
        ip link set lo up 2>/dev/null || true
        mount -t proc proc "$root/proc"
        mount --rbind /sys "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
        mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
        exec chroot "$root" /usr/bin/env -i \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" DEBIAN_FRONTEND=noninteractive "$@"
    ' bash "$root" "$@"
