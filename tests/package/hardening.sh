#!/usr/bin/env bash
# The programs of an unpacked package carry Debian's hardening (hardening=+all): a position
# independent executable, bound at start (BIND_NOW: the relocations read-only before main), with
# the stack protector (__stack_chk_fail) and fortified library calls (__*_chk).
# Usage: hardening.sh PROGRAM ...   (prints one problem a line; exits 1 when there is one)
set -euo pipefail

failures=0
for program in "$@"; do
    name=$(basename "$program")
    [ -f "$program" ] || { echo "no program $program"; failures=$((failures + 1)); continue; }
    header=$(readelf --file-header --wide "$program")
    dynamic=$(readelf --dynamic --wide "$program")
    symbols=$(readelf --dyn-syms --wide "$program")
    grep -q 'Type: *DYN' <<<"$header" || { echo "$name is not position independent"; failures=$((failures + 1)); }
    grep -qE '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" ||
        { echo "$name has no BIND_NOW"; failures=$((failures + 1)); }
    readelf --program-headers --wide "$program" | grep -q GNU_RELRO ||
        { echo "$name has no RELRO segment"; failures=$((failures + 1)); }
    grep -qw '__stack_chk_fail' <<<"$symbols" ||
        { echo "$name has no stack protector (__stack_chk_fail)"; failures=$((failures + 1)); }
    grep -qE ' __[a-z_]+_chk(@|$)' <<<"$symbols" ||
        { echo "$name calls no fortified function (__*_chk)"; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ]
