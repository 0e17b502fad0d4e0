#!/usr/bin/env bash
# The program started where no window can be opened, or none that can be seen
# and drawn, must end with status 1 and one line of its own naming the cause,
# never in Qt's abort or a crash; an option choosing a working platform, and a
# usual scale, must be honoured: the program shows its window.
#
#   unusable-display.sh PROGRAM PROBE_PLUGINS
#
# PROBE_PLUGINS is the plugin folder holding the start probe (StartProbe.cpp),
# which tells when the program's window is exposed.
set -uo pipefail
program=$1
probe_plugins=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
failures=0
# libxkbcommon-x11 reads the X server's key map names with strndup() from buffers
# without a terminating zero, which strndup() allows and the strict check does not.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"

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
run=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XDG_RUNTIME_DIR
    -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI)

# An X server of colour depth $1 in the background; its name in xvfb_display,
# its process in xvfb_pid.
start_xvfb() {
    local number=$work/xvfb-$1
    Xvfb -displayfd 3 -screen 0 "800x600x$1" -nolisten tcp 3>"$number" 2>/dev/null &
    xvfb_pid=$!
    until grep -q . "$number"; do
        kill -0 "$xvfb_pid" 2>/dev/null || return 1
        sleep 0.05
    done
    xvfb_display=:$(head -n 1 "$number")
}
offscreen=QT_QPA_PLATFORM=offscreen

# name | environment (space-separated) | arguments | the line, whole; one that ends
# in "(available: " goes on with the names of the platform plugins installed, one
# that ends in ": " with Qt's own reason
cases=(
    "nothing set|||no display to show the window on (DISPLAY and WAYLAND_DISPLAY are unset)"
    "malformed DISPLAY|DISPLAY=not-a-display||the X display name \"not-a-display\" is not valid"
    "empty DISPLAY|DISPLAY=||no X display to show the window on (DISPLAY is empty)"
    "no compositor|WAYLAND_DISPLAY=wayland-none XDG_RUNTIME_DIR=$work||cannot connect to the Wayland display \"wayland-none\" (No such file or directory)"
    "Wayland session without XDG_RUNTIME_DIR|XDG_SESSION_TYPE=wayland||cannot connect to the Wayland display \"wayland-0\" (XDG_RUNTIME_DIR is unset)"
    "QT_QPA_PLATFORM unknown|QT_QPA_PLATFORM=bogus||the Qt platform plugin \"bogus\" is not installed (available: "
    "-platform unknown||-platform bogus|the Qt platform plugin \"bogus\" is not installed (available: "
    "-platform over a good QT_QPA_PLATFORM|QT_QPA_PLATFORM=offscreen|-platform bogus|the Qt platform plugin \"bogus\" is not installed (available: "
    "platform without a screen|QT_QPA_PLATFORM=linuxfb:fb=$work/no-framebuffer||the Qt platform plugin \"linuxfb\" found no screen to show the window on"
    "scale 0|$offscreen QT_SCALE_FACTOR=0||at QT_SCALE_FACTOR=0 the window would be too small to read"
    "scale NaN|$offscreen QT_SCALE_FACTOR=nan||at QT_SCALE_FACTOR=nan the window would be too small to read"
    "negative scale|$offscreen QT_SCALE_FACTOR=-1||at QT_SCALE_FACTOR=-1 the window would be too small to read"
    "scale 0.01|$offscreen QT_SCALE_FACTOR=0.01||at QT_SCALE_FACTOR=0.01 the window would be too small to read"
    "scale 40|$offscreen QT_SCALE_FACTOR=40||at QT_SCALE_FACTOR=40 the window would be too large for the screen"
    "scale 1000|$offscreen QT_SCALE_FACTOR=1000||at QT_SCALE_FACTOR=1000 the window would be too large for the screen"
    "font DPI 100000|$offscreen QT_FONT_DPI=100000||at QT_FONT_DPI=100000 the window would be too large for the screen"
)

# A display number nothing serves: Xvfb -displayfd hands out the lowest free
# numbers, so one near the top of the range, with neither a socket file nor a
# listening socket of that name, stays unserved while the cases run.
absent_display() {
    local number
    for number in $(seq 65000 -1 64000); do
        [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
        grep -q "/tmp/.X11-unix/X$number\$" /proc/net/unix 2>/dev/null && continue
        echo ":$number"
        return
    done
    return 1
}

# X servers Xvfb starts on numbers it finds free: one of 8-bit colour, for which
# Qt has no paint engine, and one of 16 that the program can use.
usable=
if ! command -v Xvfb >/dev/null; then
    echo "skip the cases with X servers: Xvfb is not installed (Debian package xvfb)"
elif start_xvfb 8 && eight_bit=$xvfb_display && start_xvfb 16 && usable=$xvfb_display &&
    absent=$(absent_display); then
    cases=(
        "no X server|DISPLAY=$absent||cannot open the X display \"$absent\""
        "-display without server||-display $absent|cannot open the X display \"$absent\""
        "-display over a usable DISPLAY|DISPLAY=$usable|--display=$absent.0|cannot open the X display \"$absent.0\""
        "8-bit X display|DISPLAY=$eight_bit||the screen shows only 8-bit colour; the window needs 15-bit colour or more"
        "${cases[@]}"
    )
else
    echo "FAIL Xvfb did not start its displays"
    failures=$((failures + 1))
fi

# The program's one line, whole: its name, then the cause as the case gives it.
plugin_list='[a-z0-9_-]+(, [a-z0-9_-]+)*\)'
check() {
    local name=$1 expected=$2 status=$3 message=$4 lines whole=yes
    lines=$(printf '%s' "$message" | grep -c '')
    expected="korvellin: $expected"
    if [[ "$expected" == *"(available: " ]]; then
        [[ "$message" == "$expected"* && "${message#"$expected"}" =~ ^$plugin_list$ ]] || whole=no
    elif [[ "$expected" == *": " ]]; then
        [[ "$message" == "$expected"?* ]] || whole=no
    else
        [ "$message" = "$expected" ] || whole=no
    fi
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [ "$whole" = no ]; then
        echo "FAIL $name: status $status (expected 1), $lines lines, said: $message"
        echo "     expected the line: $expected"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

for row in "${cases[@]}"; do
    IFS='|' read -r name environment arguments expected <<<"$row"
    # shellcheck disable=SC2086 # the columns are word lists
    message=$("${run[@]}" $environment timeout 20 "$program" $arguments 2>&1 >/dev/null)
    check "$name" "$expected" $? "$message"
done

# A Wayland session on a system without Qt's Wayland plugin: the plugins are
# hidden in a private mount namespace, which needs root.
platforms=$(dirname "$(find /usr/lib -path '*qt6/plugins/platforms/libqxcb.so' -print -quit)")
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null && [ -d "$platforms" ]; then
    mkdir "$work/platforms"
    cp "$platforms"/*.so "$work/platforms/"
    rm -f "$work/platforms"/libqwayland-*.so
    message=$("${run[@]}" WAYLAND_DISPLAY="$work/wayland-test" unshare -m sh -c \
        'mount --bind "$1" "$2" && exec timeout 20 "$3"' sh "$work/platforms" "$platforms" \
        "$program" 2>&1 >/dev/null)
    check "Wayland session without the Wayland plugin" \
        "the Qt platform plugin \"wayland\" is not installed (available: " $? "$message"
    if [[ "$message" == *", wayland"* ]]; then
        echo "FAIL the hidden Wayland plugin is still listed as available: $message"
        failures=$((failures + 1))
    fi
    # A plugin that is there but fails for a reason of its own: EGL without a
    # GPU, with the machine's DRM devices hidden so that none is taken over.
    message=$("${run[@]}" QT_QPA_PLATFORM=eglfs unshare -m sh -c \
        '{ [ ! -d /dev/dri ] || mount -t tmpfs none /dev/dri; } && exec timeout 20 "$1"' sh \
        "$program" 2>&1 >/dev/null)
    check "EGL without a GPU" "the Qt platform plugin \"eglfs\" could not start: " $? "$message"
else
    echo "skip the cases with hidden plugins and devices: they need root and unshare"
fi

# A working platform chosen on the command line, and a usual scale or colour
# depth, start the program: its window is shown within the time allowed (the
# start probe says so), and then it is stopped.
# environment | arguments
starts=(
    "|-platform offscreen"
    "|--platform offscreen"
    "|-platform offscreen -style fusion"
    "|--platform=offscreen --style=fusion -reverse"
    "|-platform offscreen --"
    "$offscreen QT_SCALE_FACTOR=0.5|"
    "$offscreen QT_SCALE_FACTOR=2|"
)
[ -n "$usable" ] && starts+=("DISPLAY=$usable|")
probe=(QT_PLUGIN_PATH="$probe_plugins" QT_QPA_GENERIC_PLUGINS=korvellin-start-probe)
for row in "${starts[@]}"; do
    IFS='|' read -r environment arguments <<<"$row"
    label="$environment $arguments"
    label=${label# }
    label=${label% }
    shown=$work/shown
    rm -f "$shown"
    # shellcheck disable=SC2086
    "${run[@]}" $environment "${probe[@]}" KORVELLIN_START_PROBE="$shown" \
        "$program" $arguments 2>"$work/said" >/dev/null &
    pid=$!
    outcome="did not show its window within 20 s"
    for ((wait = 0; wait < 1000; wait++)); do
        if [ -s "$shown" ]; then
            outcome=shown
            break
        elif ! kill -0 "$pid" 2>/dev/null; then
            outcome="ended without showing its window"
            break
        fi
        sleep 0.02
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    message=$(cat "$work/said")
    if [ "$outcome" != shown ] || [[ "$message" == *"korvellin:"* ]]; then
        echo "FAIL $label: $outcome, said: $message"
        failures=$((failures + 1))
    else
        echo "ok   $label starts"
    fi
done

exit $((failures > 0))
