#!/usr/bin/env bash
# The program's own options answer without a display, and a wrong one is refused
# before any window shows. What is wrong is known only once Qt has taken out its
# own options, so those rows run on a platform that needs no display.
#
#   command-line.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

usable=QT_QPA_PLATFORM=offscreen
# name | environment | arguments | expected status | stream | text the stream must hold
cases=(
    "help||--help|0|out|Usage: korvellin [options]"
    "help lists the version option||-h|0|out|-v, --version"
    "version||--version|0|out|korvellin $version"
    "single-dash version||-version|0|out|korvellin $version"
    "help after Qt's options||-style fusion --platform=xcb --help|0|out|Usage: korvellin [options]"
    "unknown option|$usable|--bogus|2|err|korvellin: Unknown option 'bogus'."
    "unknown option with a value|$usable|--bogus=1|2|err|korvellin: Unknown option 'bogus'."
    "unknown option among Qt's|$usable|-style fusion -bogus -reverse|2|err|korvellin: Unknown option 'bogus'."
    "file argument|$usable|sheet.rtf|2|err|korvellin: no file or other argument is taken: 'sheet.rtf'"
    "Qt option without its value|$usable|-style|2|err|Try 'korvellin --help' for more information."
    # After "--" every argument is an operand, as typed, and neither Qt's nor ours.
    "version after --|$usable|-- --version|2|err|korvellin: no file or other argument is taken: '--version'"
    "Qt's option after --|$usable|-- -reverse|2|err|korvellin: no file or other argument is taken: '-reverse'"
    "Qt's option with its value after --|$usable|-reverse -- --style=fusion|2|err|korvellin: no file or other argument is taken: '--style=fusion'"
)

for row in "${cases[@]}"; do
    IFS='|' read -r name environment arguments expected_status stream expected <<<"$row"
    # shellcheck disable=SC2086 # the columns are word lists
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $environment \
        timeout 20 "$program" $arguments >"$work/out" 2>"$work/err"
    status=$?
    text=$(cat "$work/$stream")
    if [ "$status" -ne "$expected_status" ] || [[ "$text" != *"$expected"* ]]; then
        echo "FAIL $name: status $status (expected $expected_status), std$stream: $text"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
done
exit $((failures > 0))
