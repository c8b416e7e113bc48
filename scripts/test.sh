#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
# Every build this run makes (release, fuzz, the arm64 cross-build, the packages, the web page)
# goes through ccache; its folder stays outside the tree (ccache's own default, or CCACHE_DIR), so
# a later run, even of a fresh clone, compiles only what changed. Paths below the project are
# hashed relative to it, so a clone elsewhere finds the same entries.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR=$PWD
# How long the builds took, said before the tests; the tests' own time is in their summary,
# which closes the output.
phases=()
phase_done() { phases+=("$1: $((SECONDS - phase_start)) s"); phase_start=$SECONDS; }
phase_start=$SECONDS
# The C++ files as .clang-format asks, before anything is built.
scripts/check-format.sh
cmake --preset release
cmake --build --preset release
phase_done "release build"
# A minute of fuzzing (numbers, design files, batch input: 20 s each), then every test, as many
# at a time as there are processors (the tests that share a resource say so).
scripts/fuzz.sh 60
phase_done "fuzz build and fuzzing"
echo "scripts/test.sh: ${phases[*]/%/;} $SECONDS s before the tests"
ctest --preset release --parallel "$(nproc)"
