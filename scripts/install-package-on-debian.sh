#!/usr/bin/env bash
# Installs the Debian packages of the program and its library on a fresh
# minimal chroot of the release they were built on, as a user would (apt
# installs what they depend on and nothing else of ours), starts the program
# there under Xvfb and checks that its tool bar shows pictures: with a plugin
# missing, Qt draws blank buttons. Then it builds the library's C example there
# through pkg-config, with the release's compiler, and runs it.
#
#   scripts/install-package-on-debian.sh SUITE PACKAGE.deb
#
# The library's packages (libkorvellin0, libkorvellin-dev, python3-korvellin)
# are taken from beside PACKAGE.deb, as the build makes them; the Python module
# must give the installed companion's names too. korvellin-web, the page for
# browsers, is installed too where the build made it beside them, and its page
# must be in place. Needs root (or sudo without a
# password); the chroot is build/debian-SUITE-install, made anew each run, and
# the screenshot is left beside it as toolbar.png.
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
suite=${1:?usage: install-package-on-debian.sh SUITE PACKAGE.deb}
package=$(realpath "${2:?usage: install-package-on-debian.sh SUITE PACKAGE.deb}")
version=$(dpkg-deb -f "$package" Version)
packages=("$package")
for library_package in libkorvellin0 libkorvellin-dev python3-korvellin; do
    file="$(dirname "$package")/${library_package}_${version}_$(dpkg-deb -f "$package" Architecture).deb"
    [ -f "$file" ] || { echo "FAIL: no $file beside the program's package" >&2; exit 1; }
    packages+=("$file")
done
web_package="$(dirname "$package")/korvellin-web_${version}_all.deb"
[ -f "$web_package" ] && packages+=("$web_package")

if [ "$(id -u)" -ne 0 ]; then
    exec sudo -n --preserve-env=DEBIAN_MIRROR "$0" "$@"
fi

root="$tree/build/debian-$suite-install"
"$tree/scripts/make-debian-chroot.sh" "$suite" "$root"
cp "${packages[@]}" "$tree/examples/c/names.c" "$root/root/"

# The install, as a user would make it, with the archive in reach.
cat >"$root/root/install.sh" <<'INSTALL'
set -euo pipefail
apt-get -q update >/dev/null
apt-get -q install -y "${@/#//root/}" >/root/install.log || { tail -20 /root/install.log; exit 1; }
# Only what looks at the window, none of it a Qt package; and what builds a C
# program.
apt-get -q install -y --no-install-recommends xvfb x11-utils imagemagick gcc libc6-dev pkgconf \
    >>/root/install.log
INSTALL

# A game's build against the installed library: the C example, found through
# pkg-config, prints what the installed companion prints.
cat >"$root/root/build-example.sh" <<'EXAMPLE'
set -euo pipefail
cd /tmp
# shellcheck disable=SC2046
cc -std=c99 -Wall -Wextra -Werror /root/names.c $(pkg-config --cflags --libs korvellin) -o names
./names >names.out || { echo "FAIL: the example built against the installed library failed"; exit 1; }
korvellin-names --seed 42 -n 5 --secret --format names >companion.out
diff -u companion.out names.out || { echo "FAIL: the example's names are not the companion's"; exit 1; }
echo "ok: a C program built through pkg-config runs with the installed library ($(pkg-config --modversion korvellin))"
python3 -c 'import korvellin
for e in korvellin.entries(5, seed=42, secret=True): print(e.full_name + "\t" + e.secret_name)' >python.out
diff -u companion.out python.out || { echo "FAIL: the Python module's names are not the companion's"; exit 1; }
echo "ok: the installed Python module gives the companion's names"
EXAMPLE

# The look at the window. It runs in a network namespace of its own: X clients
# try the abstract socket of a display first, and that name is shared by every
# chroot on the machine, so a display of the same number elsewhere would take
# our program's connection.
cat >"$root/root/look.sh" <<'LOOK'
set -euo pipefail
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>/tmp/display 2>/tmp/xvfb.log &
for _ in $(seq 100); do [ -s /tmp/display ] && break; sleep 0.1; done
[ -s /tmp/display ] || { cat /tmp/xvfb.log; echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n 1 /tmp/display)
XDG_RUNTIME_DIR=/tmp QT_DEBUG_PLUGINS=1 korvellin 2>/tmp/korvellin.log &
for _ in $(seq 100); do
    xwininfo -name Korvellin >/dev/null 2>&1 && break
    sleep 0.1
done
xwininfo -name Korvellin >/dev/null 2>&1 || {
    tail -30 /tmp/korvellin.log
    echo "FAIL: the installed program showed no window"
    exit 1
}
sleep 2
read -r x y width < <(xwininfo -name Korvellin |
    awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
         /Width:/ { w = $2 } END { print x, y, w }')
# The menu bar and the tool bar below it.
import -window root -crop "${width}x70+${x}+${y}" /root/toolbar.png
# Text and blank buttons are drawn in greys; the pictures bring colour.
coloured=$(convert /root/toolbar.png -colorspace HSL -channel G -separate -threshold 30% \
    -format '%[fx:int(mean*w*h)]' info:)
echo "$coloured coloured pixels in the menu and tool bar"
[ "$coloured" -gt 200 ] || { echo "FAIL: the installed program's tool bar shows no pictures"; exit 1; }
echo "ok: the installed program shows its tool bar pictures"
LOOK

echo "=== installing ${packages[*]##*/} on Debian $suite ($(cat "$root/etc/debian_version"))"
in_chroot="$tree/scripts/run-in-debian-chroot.sh"
"$in_chroot" "$root" -- bash /root/install.sh "${packages[@]##*/}"
if [ -f "$web_package" ]; then
    [ -s "$root/usr/share/korvellin/web/korvellin.html" ] ||
        { echo "FAIL: korvellin-web put no page in /usr/share/korvellin/web/"; exit 1; }
    echo "ok: korvellin-web put the page in /usr/share/korvellin/web/"
fi
"$in_chroot" "$root" --net -- bash /root/look.sh
"$in_chroot" "$root" --net -- bash /root/build-example.sh
cp "$root/root/toolbar.png" "$tree/build/debian-$suite-toolbar.png"
