# shellcheck shell=bash
# What a step on a fresh Debian chroot cost it: packages installed, disk used,
# time taken. Sourced by the scripts that run such steps (as root, as chroot
# needs): costs_start ROOT before the step, then packages_added,
# megabytes_added and time_taken after it.

# Debian's own count of installed packages, in the chroot.
# shellcheck disable=SC2016 # ${db:Status-Status} is dpkg-query's, not the shell's
packages_installed() { chroot "$1" dpkg-query -W -f '${db:Status-Status}\n' | grep -c '^installed$'; }
# The chroot's own file system only, not what is mounted into it.
megabytes_used() { du -sxm "$1" | cut -f1; }

costs_start() {
    costs_root=$1
    costs_packages=$(packages_installed "$costs_root")
    costs_megabytes=$(megabytes_used "$costs_root")
    costs_seconds=$SECONDS
}

packages_added() { echo $(($(packages_installed "$costs_root") - costs_packages)); }
megabytes_added() { echo $(($(megabytes_used "$costs_root") - costs_megabytes)); }
time_taken() {
    local seconds=$((SECONDS - costs_seconds))
    echo "$((seconds / 60)) min $((seconds % 60)) s"
}
