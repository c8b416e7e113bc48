#!/usr/bin/env bash
# The web page as a visitor gets it: the site's total size gzipped (every file a browser fetches
# over http; screwjack-core-disk.js, only for a page opened from disk, counted apart) against a
# budget of 150 KB, and the time from the address to a page ready to use (the core loaded, the
# fields built, the first analysis shown) on a local server, in headless Chromium with a fresh
# profile each time: the median of the runs, without and with a slow phone's processor (4×
# slower), against a budget of 2 s without (the load average is printed beside: on a busy
# machine the figures grow).
# Usage: bench/web.sh [-n RUNS]   (RUNS: 7 unless given; builds the page first)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=7
while getopts n: option; do
    case $option in
    n) runs=$OPTARG ;;
    *) exit 2 ;;
    esac
done

scripts/web.sh --build-only >/dev/null
(cd tests/web && { [ -f node_modules/.package-lock.json ] || npm ci --no-audit --no-fund --loglevel=error; })
site=build/web/site
readonly size_budget=$((150 * 1024))

total=0
printf '%-26s %9s %9s\n' file bytes gzipped
for file in "$site"/*; do
    name=$(basename "$file")
    bytes=$(stat -c %s "$file")
    packed=$(gzip -9 -c "$file" | wc -c)
    printf '%-26s %9d %9d\n' "$name" "$bytes" "$packed"
    [ "$name" = screwjack-core-disk.js ] || total=$((total + packed))
done
printf 'site over http, gzipped: %d bytes (%.1f KB; budget %d KB)\n' "$total" \
    "$(echo "$total / 1024" | bc -l)" $((size_budget / 1024))

echo "load average: $(cut -d" " -f1-3 /proc/loadavg) on $(nproc) processors"
node bench/web-ready.mjs "$site" "$runs"

[ "$total" -le "$size_budget" ] || { echo "FAIL: the site is $total bytes gzipped" >&2; exit 1; }
