#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
cmake --preset release
cmake --build --preset release
ctest --preset release
scripts/fuzz.sh 60
