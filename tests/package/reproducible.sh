#!/usr/bin/env bash
# Packaging the same programs twice gives the same bytes: scripts/package.sh runs again on the
# build folder whose packages the first run made, and each new .deb equals the old one (without
# SOURCE_DATE_EPOCH the files inside would carry the time of each run).
# Usage: reproducible.sh <package.sh> <build folder> <work folder> <.deb ...>
set -euo pipefail
package_script=$1
build=$2
work=$3
shift 3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work/first"
# Moved aside, so that the second run has to write them anew (CPack leaves an equal file be).
for deb in "$@"; do
    [ -f "$deb" ] || fail "no package $deb from the first run"
    mv "$deb" "$work/first/"
done
# A second apart at least, so that a file date taken from the clock would differ.
sleep 1
"$package_script" "$build" >"$work/second.log" 2>&1 || fail "the second run failed: $(tail -n 20 "$work/second.log")"
for deb in "$@"; do
    [ -f "$deb" ] || fail "the second run did not make $deb"
    cmp "$work/first/$(basename "$deb")" "$deb" || fail "$(basename "$deb") differs between two runs"
done
echo "PASS: $# packages byte for byte the same in two runs"
