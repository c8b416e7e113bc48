#!/usr/bin/env bash
# Start-up of the desktop program against a bare Qt window (bench/BareWindow.cpp: a menu, 14 line
# edits, a text view), on an X server of its own: the time from starting a program to its window
# being mapped (with the processor time spent by then, steadier on a busy machine), and its peak
# memory, all watched from outside by startup_watch. The programs start in turns, in a rotating
# order, and each ratio printed is the median of the rounds' ratios, so the machine's other load
# weighs on both sides alike.
# Usage: bench/startup.sh [-b BUILD] [-n ROUNDS] [PROGRAM...]
#   BUILD    the build folder (default build/release) with bench/bare_window and
#            bench/startup_watch
#   ROUNDS   rounds of starts (default 15, at least 11)
#   PROGRAM  the programs to set against the bare window (default BUILD/ui/screwjack), so that
#            an older build can be measured in the same run
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
rounds=15
while getopts b:n: option; do
    case $option in
    b) build=$OPTARG ;;
    n) rounds=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ "$rounds" -ge 11 ] || { echo "at least 11 rounds" >&2; exit 2; }
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=("$build/ui/screwjack")
readonly settle_ms=500 # after the map: the first paint and what follows it
bare=$build/bench/bare_window
watch=$build/bench/startup_watch
for program in "$bare" "$watch" "${programs[@]}"; do
    [ -x "$program" ] || { echo "no $program: build the release preset first" >&2; exit 1; }
done

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
tmp=$(mktemp -d)
source tests/e2e/xvfb.sh
trap 'cleanup; rm -rf "$tmp"' EXIT
start_xvfb "$tmp/xvfb.log"

# One warm-up start each, so that the first round does not pay for a cold file cache alone.
for program in "$bare" "${programs[@]}"; do
    "$watch" "$settle_ms" "$program" >/dev/null 2>&1
done

all=("$bare" "${programs[@]}")
count=${#all[@]}
for ((round = 0; round < rounds; round++)); do
    line=()
    for ((i = 0; i < count; i++)); do
        index=$(((i + round) % count))
        result=$("$watch" "$settle_ms" "${all[$index]}" 2>/dev/null) || fail "${all[$index]}: $result"
        line[$index]=$result
    done
    echo "${line[*]}" >>"$tmp/rounds"
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A round's line: wall ms, processor ms and peak kB of the bare window, then of each program.
column() { awk -v c="$1" '{ print $c }' "$tmp/rounds" | median; }
printf 'bare window: %s ms to mapped (%s ms of processor time), %s kB peak; medians of %d starts\n' \
    "$(column 1)" "$(column 2)" "$(column 3)" "$rounds"
for ((p = 0; p < ${#programs[@]}; p++)); do
    ratio() { awk -v c=$(($1 + 3 * (p + 1))) -v b="$1" '{ print $c / $b }' "$tmp/rounds" | median; }
    printf '%s: start-up to mapped %.2f x the bare window (processor time %.2f x), peak memory %.2f x\n' \
        "${programs[$p]}" "$(ratio 1)" "$(ratio 2)" "$(ratio 3)"
done
