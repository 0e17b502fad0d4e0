#!/usr/bin/env bash
# A newcomer's first step on a fresh minimal Debian of the given release, git
# alone installed: a clone of the committed tree and `./make run`, as a user
# who has no sudo. That run must stop and name the command that installs what
# it needs; the command is run as root, then `./make run` again, which must show
# the main window on a display of this check's own. The check then closes the
# window, which must end `./make run` with success. It tells the packages, the
# disk and the time the run took, and fails unless the run installed fewer
# packages than `./make test` would.
#
#   scripts/first-run-on-debian.sh SUITE
#
# Needs root (or sudo without a password); installs Xvfb, openbox, wmctrl,
# xwininfo and ImageMagick here where they are missing. The chroot is build/debian-SUITE-first, made anew each run, and
# the window's screenshot is left beside it as debian-SUITE-first.png.
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
suite=${1:?usage: first-run-on-debian.sh SUITE}
minutes_allowed=30

if [ "$(id -u)" -ne 0 ]; then
    exec sudo -n --preserve-env=CI,DEBIAN_MIRROR "$0" "$@"
fi
# This machine's own display for the check, and what looks at it.
tools=(xvfb openbox wmctrl x11-utils imagemagick)
for tool in "${tools[@]}"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$tool" 2>/dev/null)" = installed ] || {
        echo "Installing ${tools[*]}"
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q \
            --no-install-recommends "${tools[@]}" >/dev/null
        break
    }
done

root="$tree/build/debian-$suite-first"
"$tree/scripts/make-debian-chroot.sh" "$suite" "$root"
in_chroot="$tree/scripts/run-in-debian-chroot.sh"
user=newcomer
home=/home/$user
chroot "$root" useradd --create-home "$user"
git clone --quiet --no-hardlinks "$tree" "$root$home/korvellin"
chroot "$root" chown -R "$user:" "$home/korvellin"
log="$root.log"

# shellcheck source=scripts/lib/chroot-costs.sh
source "$tree/scripts/lib/chroot-costs.sh"
costs_start "$root"
# What the README's test command would add to the same fresh machine.
packages_for_tests=$("$in_chroot" "$root" -- bash -c \
    "apt-get -s install --no-install-recommends \$($home/korvellin/scripts/install-deps.sh --list test)" |
    grep -c '^Inst ' || true)

echo "=== ./make run on Debian $suite ($(cat "$root/etc/debian_version")), as a user without sudo"
if "$in_chroot" "$root" -- runuser -u "$user" -- env HOME="$home" "$home/korvellin/make" run \
    >"$log" 2>&1; then
    echo "FAIL: ./make run went on without the packages it needs"
    exit 1
fi
cat "$log"
install_command=$(grep -A1 '^Install them with:$' "$log" | tail -n +2 | sed 's/^ *//')
[ -n "$install_command" ] || { echo "FAIL: ./make run named no command that installs what it needs"; exit 1; }

echo "=== as root: $install_command"
install_start=$SECONDS
# apt-get asks before it installs what the named packages depend on; yes ends
# on a closed pipe once it is done.
{ yes || true; } | "$in_chroot" "$root" -- bash -c "$install_command" >"$log" 2>&1 || {
    tail -20 "$log"
    echo "FAIL: the command ./make run named did not install what it needs"
    exit 1
}

install_seconds=$((SECONDS - install_start))

echo "=== ./make run again, on a display of its own"
# In a network namespace of its own, so that the display, reached by an
# abstract socket name, is this check's alone.
export root in_chroot user home log minutes_allowed suite
unshare --net bash -euo pipefail -c '
    ip link set lo up
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$display_file" 2>"$root.xvfb.log" &
    xvfb=$!
    trap "kill $xvfb 2>/dev/null || true" EXIT
    for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
    [ -s "$display_file" ] || { cat "$root.xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
    export DISPLAY=:$(head -n 1 "$display_file")
    openbox >/dev/null 2>&1 &
    trap "kill $xvfb $! 2>/dev/null || true" EXIT

    start=$SECONDS
    "$in_chroot" "$root" -- runuser -u "$user" -- env HOME="$home" DISPLAY="$DISPLAY" \
        "$home/korvellin/make" run >"$log" 2>&1 &
    run=$!
    mapped() { xwininfo -name Korvellin 2>/dev/null | grep -q "Map State: IsViewable"; }
    until mapped; do
        kill -0 $run 2>/dev/null || { tail -30 "$log"; echo "FAIL: ./make run ended without a window"; exit 1; }
        [ $((SECONDS - start)) -lt $((minutes_allowed * 60)) ] ||
            { tail -30 "$log"; echo "FAIL: no window after $minutes_allowed minutes"; exit 1; }
        sleep 1
    done
    seconds=$((SECONDS - start))
    echo "the main window is mapped, $seconds s after ./make run started"
    echo "$seconds" >"$root.seconds"
    sleep 2
    import -window root "$root.png"
    wmctrl -c Korvellin
    for _ in $(seq 300); do kill -0 $run 2>/dev/null || break; sleep 0.1; done
    kill -0 $run 2>/dev/null && { echo "FAIL: the window did not close"; exit 1; }
    wait $run || { tail -30 "$log"; echo "FAIL: ./make run did not end well after the window closed"; exit 1; }
'

packages=$(packages_added)
megabytes=$(megabytes_added)
build_seconds=$(cat "$root.seconds")
echo "./make run on Debian $suite: $packages packages installed in $install_seconds s," \
    "then $build_seconds s to the window; $megabytes MB of disk;" \
    "./make test would install $packages_for_tests packages"
[ "$packages" -lt "$packages_for_tests" ] || {
    echo "FAIL: ./make run installed as many packages as ./make test needs"
    exit 1
}
echo "ok: a newcomer's ./make run shows the window on Debian $suite"
