#!/usr/bin/env bash
# Builds the Debian package screwjack_<version>_<arch>.deb with CPack and prints its path.
# Without an argument it builds the programs alone in build/package (the package preset: release
# without tests and benchmarks); with one it packages that build folder, configured already (the
# tests package the release tree they run in).
# Usage: scripts/package.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -gt 1 ]; then
  echo "usage: $0 [BUILD_FOLDER]" >&2
  exit 2
fi
if [ $# -eq 0 ]; then
  scripts/setup.sh package
  cmake --preset package >/dev/null
  build=build/package
else
  build=$1
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
cmake --build "$build" --target package | tee "$log"
package=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$log")
if [ -z "$package" ] || [ ! -f "$package" ]; then
  echo "package.sh: CPack named no .deb file" >&2
  exit 1
fi
echo "$package"
