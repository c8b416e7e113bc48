#!/usr/bin/env bash
# Makes the release: the tarball screwjack_VERSION.orig.tar.xz of a commit (git archive; its
# files dated by the commit, so the same commit gives the same bytes), which leaves the Debian
# packaging out, and, from that tarball unpacked in OUTPUT_FOLDER with the commit's debian/ added,
# the Debian source package (.dsc and .debian.tar.xz), unsigned.
# With --binary it builds the binary packages too (dpkg-buildpackage -us -uc), their tests and
# -dbgsym packages included. VERSION is the upstream part of the newest debian/changelog entry.
# Usage: scripts/source-package.sh [--binary] [--tree TREE-ISH] OUTPUT_FOLDER
#        (TREE-ISH defaults to HEAD: what is committed, not what is being edited)
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: $0 [--binary] [--tree TREE-ISH] OUTPUT_FOLDER" >&2
  exit 2
}
binary=
tree=HEAD
while [ $# -gt 1 ]; do
  case $1 in
  --binary) binary=yes ;;
  --tree) [ $# -gt 2 ] || usage; tree=$2; shift ;;
  *) usage ;;
  esac
  shift
done
[ $# -eq 1 ] || usage
mkdir -p "$1"
output=$(realpath "$1")

# The files are named by the version without its epoch, as dpkg names them.
version=$(git show "$tree:debian/changelog" | dpkg-parsechangelog --file - --show-field Version)
version=${version#*:}
upstream=${version%-*}
tarball=$output/screwjack_$upstream.orig.tar.xz
git archive --format=tar --prefix="screwjack-$upstream/" "$tree" ':(exclude)debian' |
  xz -9 --threads=1 >"$tarball"

rm -rf "$output/screwjack-$upstream"
tar -xf "$tarball" -C "$output"
git archive --format=tar "$tree" debian | tar -xf - -C "$output/screwjack-$upstream"
cd "$output/screwjack-$upstream"
if [ -n "$binary" ]; then
  dpkg-buildpackage -us -uc
else
  dpkg-buildpackage -us -uc --build=source
fi
cd ..
ls -1 "$output"/screwjack*_"$version"*.dsc "$output"/*.changes "$output"/*.deb 2>/dev/null || true
