#!/usr/bin/env bash
# What callers of the shared library depend on, against what is checked in.
#
#   check-abi.sh exports LIBRARY SYMBOLS_FILE
#       The SONAME, and that the dynamic symbols are exactly the korvellin_*
#       functions the Debian symbols file lists, nothing of the C++ inside.
#   check-abi.sh abi LIBRARY BASELINE
#       abidiff of the library's ABI (its functions and the types they reach,
#       which are the public header's) against the baseline; any difference
#       fails, for a change a caller can survive is still one to look at.
#   check-abi.sh update LIBRARY BASELINE
#       Writes the baseline anew, after a deliberate change of the ABI.
#   check-abi.sh compatible LIBRARY RELEASED
#       abidiff against the baseline of a release: only additions, so that a
#       caller built against that release's header runs as it did.
#
# Exits 77 (skipped) when the ABI tools (abigail-tools) are not installed.
set -euo pipefail
mode=$1
library=$2


case "$mode" in
exports)
    symbols_file=$3
    failures=0
    soname=$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
    [ "$soname" = libkorvellin.so.0 ] || { echo "FAIL: SONAME is '$soname'"; failures=1; }
    exported=$(nm -D --defined-only "$library" | awk '{ print $3 }' | sort)
    foreign=$(grep -Ev '^(korvellin_[a-z_]+@@KORVELLIN_[0-9.]+|KORVELLIN_[0-9.]+)$' <<<"$exported" || true)
    [ -z "$foreign" ] || { echo "FAIL: exported beside the C functions:"; echo "$foreign"; failures=1; }
    listed=$(sed -n 's/^ \([^ ]*\)@\([^ ]*\) .*/\1@@\2/p' "$symbols_file" | sed 's/^\(KORVELLIN_[0-9.]*\)@@\1$/\1/' | sort)
    diff -u <(echo "$listed") <(echo "$exported") ||
        { echo "FAIL: the symbols file and the exports differ"; failures=1; }
    [ "$failures" -eq 0 ] && echo "exports OK: $(wc -l <<<"$exported") symbols"
    exit "$failures"
    ;;
compatible)
    released=$3
    command -v abidiff >/dev/null || { echo "abigail-tools is not installed: skipped"; exit 77; }
    abidiff --no-added-syms "$released" "$library" || {
        status=$?
        echo "FAIL: the ABI of $(basename "$released" .abi) is not kept (abidiff exit status $status)."
        exit 1
    }
    echo "ABI OK: $(basename "$released" .abi) kept, with only additions"
    ;;
abi | update)
    baseline=$3
    command -v abidiff >/dev/null || { echo "abigail-tools is not installed: skipped"; exit 77; }
    if [ "$mode" = update ]; then
        # Only what the exported functions reach: the generator's C++ inside
        # may change freely. No paths or source lines, which differ between
        # builds and compilers without touching the ABI. The handles are
        # incomplete in the header, and so in the baseline: what they hold
        # inside is the generator's.
        abidw --exported-interfaces-only --no-corpus-path --no-comp-dir-path --no-show-locs \
            --headers-dir "$(dirname "$library")/include" --drop-private-types \
            --type-id-style hash --out-file "$baseline" "$library"
        exit 0
    fi
    abidiff "$baseline" "$library" || {
        status=$?
        echo "FAIL: the ABI differs from the baseline (abidiff exit status $status)."
        echo "If the change is meant, write the baseline anew: $0 update $library $baseline"
        exit 1
    }
    echo "ABI OK: the same as the baseline"
    ;;
*) echo "usage: check-abi.sh exports|abi|update|compatible ..." >&2; exit 2 ;;
esac
