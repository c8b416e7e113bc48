#!/usr/bin/env bash
# The first Ctrl+F against the program's own start-up, on an X server of its own: each round
# starts the program (startup_watch), times its start to the main window being mapped, then types
# Ctrl+F (xdotool) and times that to the analysis window being mapped: the analysis module and Qt
# Charts loaded, the window made and its analysis done. The ratio printed is the median
# of the rounds' ratios of the second time to the first, both measured in the same round, so
# the machine's load weighs on both alike. With -l N, N processes spin on the processor meanwhile
# (a busy machine).
# Usage: bench/first-analysis.sh [-b BUILD] [-n ROUNDS] [-l BUSY]
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
rounds=11
busy=0
while getopts b:n:l: option; do
    case $option in
    b) build=$OPTARG ;;
    n) rounds=$OPTARG ;;
    l) busy=$OPTARG ;;
    *) exit 2 ;;
    esac
done
program=$build/ui/screwjack
watch=$build/bench/startup_watch
for needed in "$program" "$watch"; do
    [ -x "$needed" ] || { echo "no $needed: build the release preset first" >&2; exit 1; }
done
command -v xdotool >/dev/null || { echo "xdotool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
readonly settle_ms=700

tmp=$(mktemp -d)
spinners=()
stop_spinners() { for pid in "${spinners[@]}"; do kill "$pid" 2>/dev/null || true; done; }
source tests/e2e/xvfb.sh
trap 'stop_spinners; cleanup; rm -rf "$tmp"' EXIT
start_xvfb "$tmp/xvfb.log"
for ((i = 0; i < busy; i++)); do
    (while :; do :; done) &
    spinners+=($!)
done

run() {
    # A settings folder of its own: the analysis window is not reopened at start.
    rm -rf "$tmp/config"
    # No window manager gives the main window the focus: xdotool does, then types.
    XDG_CONFIG_HOME=$tmp/config "$watch" \
        --then "xdotool search --onlyvisible --name '^Podnośnik$' windowfocus --sync key ctrl+f" \
        "$settle_ms" "$program"
}
run >/dev/null # warm-up: the file cache
for ((round = 0; round < rounds; round++)); do
    run >>"$tmp/rounds"
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
start=$(awk '{ print $1 }' "$tmp/rounds" | median)
first=$(awk '{ print $4 }' "$tmp/rounds" | median)
ratio=$(awk '{ print $4 / $1 }' "$tmp/rounds" | median)
printf 'start-up to mapped %s ms, first Ctrl+F to the analysis window mapped %s ms (medians of %d rounds, %d busy processes)\n' \
    "$start" "$first" "$rounds" "$busy"
printf 'first Ctrl+F / start-up: %.2f\n' "$ratio"
