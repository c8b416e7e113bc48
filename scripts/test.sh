#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
# The C++ files as .clang-format asks, before anything is built.
scripts/check-format.sh
cmake --preset release
cmake --build --preset release
# A minute of fuzzing (numbers, design files, batch input: 20 s each), then every test; the test
# summary closes the output.
scripts/fuzz.sh 60
ctest --preset release
