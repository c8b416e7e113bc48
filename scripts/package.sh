#!/usr/bin/env bash
# Builds the Debian packages screwjack-cli and screwjack (NAME_VERSION_ARCH.deb) with CPack and
# prints their paths, one a line. The programs are compiled with Debian's build flags (the presets
# release and package turn SCREWJACK_DEBIAN_BUILD_FLAGS on: dpkg-buildflags with debian/rules'
# hardening=+all) and the packages are dated by the newest debian/changelog entry
# (SOURCE_DATE_EPOCH), so packaging the same programs twice gives the same bytes. The build
# folder is build/package (the package preset: release without tests and benchmarks), or the one
# given: a folder configured already, such as build/release, is packaged as it is configured
# (the test run packages its own build this way), a new one is configured with the package preset.
# Usage: scripts/package.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -gt 1 ]; then
  echo "usage: $0 [BUILD_FOLDER]" >&2
  exit 2
fi
build=${1:-build/package}
scripts/setup.sh package

SOURCE_DATE_EPOCH=$(dpkg-parsechangelog --file debian/changelog --show-field Timestamp)
export SOURCE_DATE_EPOCH
if [ ! -f "$build/CMakeCache.txt" ]; then
  launcher=()
  if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake --preset package -B "$build" "${launcher[@]}" >/dev/null
fi
grep -q '^SCREWJACK_DEBIAN_BUILD_FLAGS:BOOL=ON$' "$build/CMakeCache.txt" || {
  echo "package.sh: $build is not built with Debian's build flags (SCREWJACK_DEBIAN_BUILD_FLAGS)" >&2
  exit 1
}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cmake --build "$build" --target package | tee "$log" >&2
packages=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$log")
if [ "$(wc -l <<<"$packages")" -ne 2 ]; then
  echo "package.sh: CPack did not name the two .deb files" >&2
  exit 1
fi
for package in $packages; do
  [ -f "$package" ] || { echo "package.sh: no $package" >&2; exit 1; }
done
echo "$packages"
