#!/usr/bin/env bash
# Builds the number model's libFuzzer target (fuzz preset, clang, ASan + UBSan) into build/fuzz
# and runs it for the given number of seconds, starting from the committed seeds in fuzz/corpus.
# Fails when the fuzzer finds an input that breaks an invariant; the input is kept in
# build/fuzz/findings/.
# Usage: scripts/fuzz.sh [SECONDS]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: $0 [SECONDS]" >&2
  exit 2
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target numbers_fuzz

# New inputs go to a working corpus under build/, never into the committed seeds.
corpus=build/fuzz/corpus/numbers
findings=build/fuzz/findings
mkdir -p "$corpus" "$findings"
build/fuzz/fuzz/numbers_fuzz \
  -max_total_time="$seconds" \
  -max_len=12000 \
  -dict=fuzz/numbers.dict \
  -artifact_prefix="$findings/" \
  -print_final_stats=1 \
  "$corpus" fuzz/corpus
