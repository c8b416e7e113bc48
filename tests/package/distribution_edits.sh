#!/usr/bin/env bash
# What a distribution ordinarily does to debian/: a changelog entry 1:1.0.0+dfsg-1 (an epoch and
# a repack suffix on the project's version) and semicolons in debian/control, in a comment and in
# a description. A copy of the source with those edits is configured with the release preset
# (without tests and benchmarks, whose compile commands are the release build's: the compiler
# cache serves them) and packaged by scripts/package.sh; the packages must carry the version with
# its epoch, be named without it as dpkg names them, and keep the description's semicolon.
# Usage: distribution_edits.sh <source folder> <work folder>
set -euo pipefail
source=$(realpath "$1")
work=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work/screwjack"
work=$(realpath "$work")
copy=$work/screwjack
tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$copy"

project_version=$(sed -n 's/^project(screwjack VERSION \([0-9.]*\) .*/\1/p' "$source/CMakeLists.txt")
[ -n "$project_version" ] || fail "no project version in CMakeLists.txt"
version=1:$project_version+dfsg-1
{
    printf 'screwjack (%s) unstable; urgency=medium\n\n' "$version"
    printf '  * Repacked: the upstream tarball without its packaging.\n\n'
    printf ' -- A Packager <packager@example.org>  Tue, 15 Dec 2026 12:00:00 +0000\n\n'
    cat "$source/debian/changelog"
} >"$copy/debian/changelog"
# A comment line (which may say anything) and a description line with a semicolon.
sed -i -e '1i # Edited downstream; see the changelog.' \
    -e 's/^ window, as text or JSON: /&one design; /' "$copy/debian/control"
grep -q 'JSON: one design; ' "$copy/debian/control" || fail "the description line to edit is gone"

cd "$copy"
cmake --preset release -DSCREWJACK_TESTS=OFF -DSCREWJACK_BENCH=OFF >"$work/configure.log" 2>&1 ||
    fail "configuring failed: $(tail -n 20 "$work/configure.log")"
scripts/package.sh build/release >"$work/packages" 2>"$work/package.log" ||
    fail "packaging failed: $(tail -n 20 "$work/package.log")"

architecture=$(dpkg --print-architecture)
file_version=${version#*:}
for package in screwjack-cli screwjack; do
    deb=build/release/${package}_${file_version}_$architecture.deb
    grep -qxF "$PWD/$deb" "$work/packages" || grep -qxF "$deb" "$work/packages" ||
        fail "no $deb among: $(cat "$work/packages")"
    [ "$(dpkg-deb --field "$deb" Version)" = "$version" ] ||
        fail "$deb has version $(dpkg-deb --field "$deb" Version), not $version"
    dpkg-deb --fsys-tarfile "$deb" | tar -xOf - "./usr/share/doc/$package/changelog.Debian.gz" |
        zcat | sed -n 1p | grep -qF "screwjack ($version)" || fail "$deb's changelog is not the edited one"
done
# Read whole before grep -q, which stops at its match: under pipefail, dpkg-deb still writing
# into the closed pipe would fail the check.
description=$(dpkg-deb --field "build/release/screwjack-cli_${file_version}_$architecture.deb" Description)
grep -qF 'JSON: one design; one design,' <<<"$description" || fail "the description lost its semicolon"
depends=$(dpkg-deb --field "build/release/screwjack_${file_version}_$architecture.deb" Depends)
grep -qF 'fonts-wine' <<<"$depends" || fail "screwjack's Depends lost fonts-wine"
echo "PASS: $version configured, built and packaged; the description keeps its semicolon"
