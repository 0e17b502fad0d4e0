#!/usr/bin/env bash
# Runs the program under a private X server and session bus with Qt's AT-SPI
# bridge on, and checks through pyatspi, as a screen reader sees it, that every
# control has a name and that the sheet gives its text.
# Usage: accessibility-tree.sh KORVELLIN
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIP: $*"; exit 77; }

for tool in Xvfb xdpyinfo dbus-run-session; do
    command -v "$tool" > /dev/null || skip "$tool is not installed"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the AT-SPI bus (at-spi2-core) is not installed"
# pyatspi comes from Debian's python3-pyatspi, which only Debian's interpreter can import.
python=""
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import pyatspi' 2> /dev/null; then python=$candidate; break; fi
done
[ -n "$python" ] || skip "python3-pyatspi is not installed"

# libxkbcommon-x11 reads the X server's key map names with strndup() from buffers
# without a terminating zero, which strndup() allows and the strict check does not.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"

work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, checked to take a client; the check runs again on a new
# server when the program could not start on it at all (an X server that a busy
# machine let go), and fails on a third such start.
start_display() {
    [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null && wait "$xvfb" 2> /dev/null
    : > "$work/display"
    exec 3> "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
    xvfb=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
    display=":$(head -1 "$work/display")"
    for _ in $(seq 100); do
        xdpyinfo -display "$display" > /dev/null 2>&1 && return
        sleep 0.1
    done
    cat "$work/xvfb.log"
    echo "FAIL: Xvfb on $display took no client"
    exit 1
}

for attempt in 1 2 3; do
    start_display
    status=0
    DISPLAY=$display QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        timeout 120 dbus-run-session -- "$python" "$here/accessibility-tree.py" "$program" ||
        status=$?
    # A busy machine can refuse a start for a moment: try again a little later.
    [ "$status" -eq 3 ] && [ "$attempt" -lt 3 ] && sleep 2 && continue
    [ "$status" -eq 3 ] && echo "FAIL: the program could not start on three displays in a row"
    exit "$status"
done
