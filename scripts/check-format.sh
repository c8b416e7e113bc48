#!/usr/bin/env bash
# Checks that every C++ file of the tree follows .clang-format, with Debian's clang-format; lists
# the files that do not and exits 1. With --fix, formats them instead.
# Usage: scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is missing (scripts/setup.sh test)" >&2; exit 2; }
mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format -i -- "${files[@]}"
  exit 0
fi
# --dry-run --Werror: each place that would change is an error "FILE:LINE:COLUMN: error: ...",
# and nothing is written.
if ! report=$(clang-format --dry-run --Werror -- "${files[@]}" 2>&1); then
  echo "not formatted as .clang-format asks (scripts/check-format.sh --fix formats them):" >&2
  grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<< "$report" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
  exit 1
fi
echo "${#files[@]} C++ files follow .clang-format ($(clang-format --version | sed 's/^.*version //'))"
