#!/usr/bin/env bash
# Runs the same random batch requests through two builds of screwjack-cli and compares their
# output byte for byte.
# Usage: compare-builds.sh GENERATOR [--analyse] COUNT SEED REFERENCE CANDIDATE
#   GENERATOR  the random_requests program
#   REFERENCE, CANDIDATE  command lines that run screwjack-cli, each one word or quoted
#              ("env GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA build/release/cli/screwjack-cli",
#              "qemu-aarch64 -L /usr/aarch64-linux-gnu build/arm64/cli/screwjack-cli")
set -euo pipefail
generator=$1; shift
mode=()
if [ "$1" = --analyse ]; then mode=(--analyse); shift; fi
count=$1 seed=$2
read -ra reference <<< "$3"
read -ra candidate <<< "$4"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$generator" "${mode[@]}" "$count" "$seed" > "$work/requests"
# A batch ends with status 1 or 2 when a run failed a check or an input; that is expected here.
"${reference[@]}" batch "$work/requests" > "$work/reference" || [ $? -le 2 ]
"${candidate[@]}" batch "$work/requests" > "$work/candidate" || [ $? -le 2 ]
lines=$(wc -l < "$work/reference")
if [ "$lines" -ne "$count" ]; then
  echo "the reference wrote $lines results for $count requests" >&2
  exit 1
fi
if ! cmp -s "$work/reference" "$work/candidate"; then
  echo "the outputs differ; the first differing result:" >&2
  diff <(cat "$work/reference") <(cat "$work/candidate") | head -4 >&2
  exit 1
fi
echo "$count requests (${mode[*]:-verify}): the same bytes"
