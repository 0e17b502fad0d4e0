#!/bin/sh
# The program started where there is no display must end with status 1 and
# say why in one line, not abort inside Qt.
program=$1
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null)
status=$?
if [ "$status" -ne 1 ]; then
    echo "exit status $status, expected 1; it said: $message"
    exit 1
fi
lines=$(printf '%s\n' "$message" | wc -l)
if [ -z "$message" ] || [ "$lines" -ne 1 ]; then
    echo "expected one line on stderr, got $lines: $message"
    exit 1
fi
