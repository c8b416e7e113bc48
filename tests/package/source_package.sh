#!/usr/bin/env bash
# The release as a distribution builds it: scripts/source-package.sh makes the tarball of the
# tree being worked on (git archive of what git tracks, edits included) and builds the source and
# binary packages from it with dpkg-buildpackage -us -uc in a folder of its own. Then, of that one build: the files a distribution uploads, lintian on all of them with no
# error, warning or information tag but the overrides debian/ gives with their reasons, the
# hardening of both programs, the -dbgsym packages holding their debug information, and the
# packages' dependencies (screwjack-cli without Qt; screwjack with Tahoma).
# Skipped (exit status 77) outside a git checkout.
# Usage: source_package.sh <source folder> <work folder>
set -euo pipefail
source=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
failures=0
problem() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

git -C "$source" rev-parse --git-dir >/dev/null 2>&1 || { echo "SKIP: $source is no git checkout"; exit 77; }
# A commit of the tracked files as they are now, without touching the checkout; HEAD when clean.
tree=$(git -C "$source" stash create)
tree=${tree:-HEAD}

rm -rf "$work"
mkdir -p "$work"
# The compiler cache, where there is one, makes a build after the first a matter of minutes. Its
# folder is named outright: debhelper gives the build a home folder of its own inside the
# source tree, where ccache would otherwise keep a new, empty cache each time.
if [ -d /usr/lib/ccache ]; then
    export PATH=/usr/lib/ccache:$PATH
    CCACHE_DIR=$(ccache --get-config cache_dir)
    export CCACHE_DIR
fi
# Without the tests by default, which the project's own test run has run already, so that the
# build stays within a test's time; DEB_BUILD_OPTIONS from the caller (without nocheck) builds
# and runs them too, as dh_auto_test does in a distribution's build.
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-"nocheck parallel=$(nproc)"}
"$source/scripts/source-package.sh" --binary --tree "$tree" "$work" >"$work/build.log" 2>&1 ||
    fail "the package build failed: $(tail -n 40 "$work/build.log")"

version=$(git -C "$source" show "$tree:debian/changelog" | dpkg-parsechangelog --file - --show-field Version)
version=${version#*:}
upstream=${version%-*}
architecture=$(dpkg --print-architecture)
cd "$work"
for file in "screwjack_$upstream.orig.tar.xz" "screwjack_$version.debian.tar.xz" \
    "screwjack_$version.dsc" "screwjack_${version}_$architecture.changes" \
    "screwjack-cli_${version}_$architecture.deb" "screwjack_${version}_$architecture.deb" \
    "screwjack-cli-dbgsym_${version}_$architecture.deb" "screwjack-dbgsym_${version}_$architecture.deb"; do
    [ -f "$file" ] || problem "the build made no $file"
done
[ "$failures" -eq 0 ] || exit 1
# dh_auto_test, where it ran, passed the tests that need no X server, print server or root.
if [[ " $DEB_BUILD_OPTIONS " != *" nocheck "* ]]; then
    grep -qE '^100% tests passed, 0 tests failed out of [1-9]' build.log ||
        problem "dh_auto_test did not pass its tests: $(grep -E 'tests passed|tests failed' build.log)"
fi

# The .changes names the source package and every binary package, the -dbgsym ones included.
lintian --fail-on error,warning,info --display-info "screwjack_${version}_$architecture.changes" ||
    problem "lintian reports errors, warnings or information tags"

for package in screwjack-cli screwjack screwjack-cli-dbgsym screwjack-dbgsym; do
    dpkg-deb --extract "${package}_${version}_$architecture.deb" "root-$package"
done
hardening=$("$here/hardening.sh" root-screwjack-cli/usr/bin/screwjack-cli root-screwjack/usr/bin/screwjack) ||
    problem "hardening: $hardening"
# Each program's debug information, found by its build id as gdb and debuginfod look for it.
for package in screwjack-cli screwjack; do
    id=$(readelf --notes "root-$package/usr/bin/$package" | sed -n 's/^ *Build ID: *//p')
    [ -n "$id" ] || { problem "$package has no build id"; continue; }
    debug=root-$package-dbgsym/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
    [ -f "$debug" ] || { problem "$package-dbgsym lacks $debug"; continue; }
    readelf --sections "$debug" 2>/dev/null | grep -q '\.debug_info' || problem "$debug holds no .debug_info"
done

depends() { dpkg-deb --field "${1}_${version}_$architecture.deb" Depends; }
! grep -qiE 'qt|libx|libgl' <<<"$(depends screwjack-cli)" ||
    problem "screwjack-cli depends on graphical libraries: $(depends screwjack-cli)"
for relation in "fonts-wine," "libcups2 (>= 1.6.0),"; do
    [[ "$(depends screwjack)," == *"$relation"* ]] ||
        problem "screwjack Depends lacks $relation: $(depends screwjack)"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: source package $version built from its tarball, tests passed, lintian clean," \
    "both programs hardened with their -dbgsym, screwjack-cli without Qt"
