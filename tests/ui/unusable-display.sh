#!/usr/bin/env bash
# The program started where no window can be opened must end with status 1 and
# one line of its own naming the cause, never in Qt's abort; an option choosing
# a working platform must be honoured.
#
#   unusable-display.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
failures=0

# Something listening where a Wayland compositor would, so that only the missing
# plugin is wrong.
python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen()
time.sleep(600)' "$work/wayland-test" &
until [ -S "$work/wayland-test" ]; do sleep 0.05; done

# Runs the program without any display but what the case sets.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@"; }

# name | environment (space-separated) | arguments | what the line must say
cases=(
    "nothing set|||no display to show the window on (DISPLAY and WAYLAND_DISPLAY are unset)"
    "no X server|DISPLAY=:999||cannot open the X display \":999\""
    "malformed DISPLAY|DISPLAY=not-a-display||the X display name \"not-a-display\" is not valid"
    "empty DISPLAY|DISPLAY=||DISPLAY is empty"
    "-display without server||-display :999|cannot open the X display \":999\""
    "-display over DISPLAY|DISPLAY=:0|--display=:998.0|cannot open the X display \":998.0\""
    "no compositor|WAYLAND_DISPLAY=wayland-none XDG_RUNTIME_DIR=$work||cannot connect to the Wayland display \"wayland-none\" (No such file or directory)"
    "Wayland session without XDG_RUNTIME_DIR|XDG_SESSION_TYPE=wayland||XDG_RUNTIME_DIR is unset"
    "QT_QPA_PLATFORM unknown|QT_QPA_PLATFORM=bogus||the Qt platform plugin \"bogus\" is not installed (available: "
    "-platform unknown||-platform bogus|the Qt platform plugin \"bogus\" is not installed (available: "
    "-platform over a good QT_QPA_PLATFORM|QT_QPA_PLATFORM=offscreen|-platform bogus|plugin \"bogus\" is not installed"
)

check() {
    local name=$1 expected=$2 status=$3 message=$4 lines
    lines=$(printf '%s' "$message" | grep -c '')
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [[ "$message" != "korvellin: "*"$expected"* ]]; then
        echo "FAIL $name: status $status (expected 1), $lines lines, said: $message"
        echo "     expected one line containing: $expected"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

for row in "${cases[@]}"; do
    IFS='|' read -r name environment arguments expected <<<"$row"
    # shellcheck disable=SC2086 # the columns are word lists
    message=$(run $environment timeout 20 "$program" $arguments 2>&1 >/dev/null)
    check "$name" "$expected" $? "$message"
done

# A Wayland session on a system without Qt's Wayland plugin: the plugins are
# hidden in a private mount namespace, which needs root.
platforms=$(dirname "$(find /usr/lib -path '*qt6/plugins/platforms/libqxcb.so' -print -quit)")
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null && [ -d "$platforms" ]; then
    mkdir "$work/platforms"
    cp "$platforms"/*.so "$work/platforms/"
    rm -f "$work/platforms"/libqwayland-*.so
    message=$(run WAYLAND_DISPLAY="$work/wayland-test" unshare -m sh -c \
        'mount --bind "$1" "$2" && exec timeout 20 "$3"' sh "$work/platforms" "$platforms" \
        "$program" 2>&1 >/dev/null)
    check "Wayland session without the Wayland plugin" \
        "the Qt platform plugin \"wayland\" is not installed (available: " $? "$message"
    if [[ "$message" == *", wayland"* ]]; then
        echo "FAIL the hidden Wayland plugin is still listed as available: $message"
        failures=$((failures + 1))
    fi
else
    echo "skip Wayland session without the Wayland plugin: hiding the plugin needs root and unshare"
fi

# A working platform chosen on the command line starts the program, which then
# runs until stopped.
for arguments in "-platform offscreen" "--platform offscreen" "-platform offscreen -style fusion" \
    "--platform=offscreen --style=fusion -reverse"; do
    # shellcheck disable=SC2086
    message=$(run timeout 3 "$program" $arguments 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 124 ] || [[ "$message" == *"korvellin:"* ]]; then
        echo "FAIL $arguments without a display: status $status (expected to keep running), said: $message"
        failures=$((failures + 1))
    else
        echo "ok   $arguments without a display starts"
    fi
done

exit $((failures > 0))
