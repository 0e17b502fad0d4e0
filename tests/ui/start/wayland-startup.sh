#!/usr/bin/env bash
# The program started under a Wayland compositor (Weston's headless backend)
# uses Wayland itself, not X11 through XWayland, and its main window maps: the
# client's protocol log shows the window titled "Korvellin" and the compositor
# telling the window's surface that it entered an output. libwayland names an
# object "interface@id" up to 1.22 and "interface#id" from 1.23 (Debian 13).
#
#   wayland-startup.sh PROGRAM
# Exits 77 (skipped) when Weston or Qt's Wayland plugin is not installed.
set -uo pipefail
program=$1

skip() { echo "skipped: $1"; exit 77; }
command -v weston >/dev/null || skip "weston is not installed (Debian package weston)"
find /usr/lib -path '*qt6/plugins/platforms/libqwayland-*.so' -print -quit | grep -q . ||
    skip "Qt's Wayland platform plugin is not installed (Debian package qt6-wayland)"

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=korvellin-test-$$
weston_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
    weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
done
if [ ! -S "$runtime/$socket" ]; then
    echo "FAIL weston did not start:"
    cat "$runtime/weston.log"
    exit 1
fi

env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
    WAYLAND_DEBUG=client "$program" >"$runtime/program.log" 2>&1 &
program_pid=$!
mapped=false
# libwayland-client names objects "xdg_toplevel@15" up to 1.22, "xdg_toplevel#15" since.
for _ in $(seq 300); do
    if grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Korvellin")' "$runtime/program.log" &&
        grep -q 'wl_surface[@#][0-9]*\.enter(wl_output[@#]' "$runtime/program.log"; then
        mapped=true
        break
    fi
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if ! $mapped; then
    echo "FAIL the main window never mapped under Weston; the program said:"
    grep -v '^\[' "$runtime/program.log" | head -20
    exit 1
fi
if ! kill -0 "$program_pid" 2>/dev/null; then
    echo "FAIL the program ended after its window mapped"
    exit 1
fi
echo "ok   the main window maps under Weston, natively on Wayland"
