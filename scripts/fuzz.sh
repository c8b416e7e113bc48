#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz preset, clang, ASan + UBSan) into build/fuzz and runs each
# for its share of the given number of seconds, starting from its committed seeds under
# fuzz/corpus/<name>: number reading and writing, the design file reader, batch input.
# Fails when a fuzzer finds an input that breaks an invariant; the input is kept in
# build/fuzz/findings/.
# Usage: scripts/fuzz.sh [SECONDS]   (default 60, shared between the targets)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: $0 [SECONDS]" >&2
  exit 2
fi

# name, the longest input it is given, its dictionary (none: -)
targets=(
  "numbers 12000 fuzz/numbers.dict"
  "design 8192 fuzz/design.dict"
  "batch 4096 -"
)
share=$(( (seconds + ${#targets[@]} - 1) / ${#targets[@]} ))

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target numbers_fuzz design_fuzz batch_fuzz

findings=build/fuzz/findings
mkdir -p "$findings"
for target in "${targets[@]}"; do
  read -r name max_len dict <<<"$target"
  # New inputs go to a working corpus under build/, never into the committed seeds.
  corpus=build/fuzz/corpus/$name
  mkdir -p "$corpus"
  options=(-max_total_time="$share" -max_len="$max_len" -artifact_prefix="$findings/$name-"
           -print_final_stats=1)
  [ "$dict" = - ] || options+=(-dict="$dict")
  echo "== fuzzing $name for $share s"
  "build/fuzz/fuzz/${name}_fuzz" "${options[@]}" "$corpus" "fuzz/corpus/$name"
done
