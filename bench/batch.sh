#!/usr/bin/env bash
# 10,000 default verifications through "screwjack-cli batch", set against the calculation alone
# for them (DefaultVerification of design_bench, times 10,000) and against one screwjack-cli
# process per verification (timed on a sample and scaled). The batch and the benchmark run in
# turns, and the ratio printed is the median of the rounds' ratios of processor time (user +
# system), so other load on the machine weighs on both sides alike.
# Usage: bench/batch.sh [build folder, default build/release] [rounds, default 7]
set -euo pipefail
build=${1:-build/release}
rounds=${2:-7}
readonly lines=10000 sample=300
cli=$build/cli/screwjack-cli
bench=$build/bench/design_bench
for program in "$cli" "$bench"; do
    [ -x "$program" ] || { echo "no $program: build the release preset first" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
awk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) print "{\"command\":\"verify\",\"fields\":{\"h\":\"325\",\"Q\":\"20\"}}" }' \
    >"$tmp/in.jsonl"

# Seconds of processor time and of wall-clock time of a command, as "cpu real".
timed() {
    local TIMEFORMAT='%U %S %R'
    { time "$@" >/dev/null; } 2>"$tmp/time"
    awk '{ printf "%.6f %.6f\n", $1 + $2, $3 }' "$tmp/time"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$tmp/rounds"
for ((round = 1; round <= rounds; round++)); do
    # Processor time of one verification in nanoseconds.
    calc=$("$bench" --benchmark_filter='^DefaultVerification$' --benchmark_min_time=0.3 \
        --benchmark_format=csv 2>/dev/null | awk -F, '$1 == "\"DefaultVerification\"" { print $4 }')
    read -r cpu real < <(timed "$cli" batch "$tmp/in.jsonl")
    echo "$calc $cpu $real" >>"$tmp/rounds"
done

read -r cpu real < <(timed bash -c "for ((i = 0; i < $sample; i++)); do '$cli' verify h=325 Q=20 --json; done")

calc=$(awk '{ print $1 }' "$tmp/rounds" | median)
batch_cpu=$(awk '{ print $2 }' "$tmp/rounds" | median)
batch_real=$(awk '{ print $3 }' "$tmp/rounds" | median)
ratio=$(awk -v n="$lines" '{ print $2 / (n * $1 * 1e-9) }' "$tmp/rounds" | median)
awk -v n="$lines" -v calc="$calc" -v bc="$batch_cpu" -v br="$batch_real" -v ratio="$ratio" \
    -v pc="$cpu" -v pr="$real" -v sample="$sample" -v rounds="$rounds" 'BEGIN {
    printf "calculation alone (benchmark):   %.2f us each, %.1f ms for %d\n", calc / 1000, n * calc / 1e6, n
    printf "batch, %d lines:              %.1f ms processor, %.1f ms wall clock\n", n, bc * 1000, br * 1000
    printf "one process per verification:    %.2f ms each, %.1f s for %d (from %d)\n", pr / sample * 1000, pr / sample * n, n, sample
    printf "batch : calculation = %.2f (processor time, median of %d rounds; the goal is 10 at most)\n", ratio, rounds
}'
