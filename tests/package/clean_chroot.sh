#!/usr/bin/env bash
# The source package where Debian builds it: a clean Debian chroot (debootstrap, buildd variant)
# that gets only what debian/control's Build-Depends name (apt-get build-dep), then
# dpkg-buildpackage, which checks them itself (dpkg-checkbuilddeps), builds the programs and,
# unless DEB_BUILD_OPTIONS says nocheck, builds and passes the tests dh_auto_test runs. A
# Build-Depends that is missing stops the build here, as it would on a distribution's build
# daemon. Then the debian/tests of the package, run by autopkgtest (its null runner) in a second
# clean chroot against the packages just built.
# The build runs as root, as dpkg-buildpackage allows (the tests that mean something else for
# root skip themselves), with the caller's compiler cache (ccache's folder, bind-mounted) where
# the caller has one: ccache then is the one package the chroot gets besides the Build-Depends.
# Root only (debootstrap, chroot, mounts), with debootstrap and the network of a Debian mirror:
# skipped (exit status 77) otherwise.
# Usage: clean_chroot.sh <source folder> <work folder>
# Environment: SCREWJACK_DEBIAN_MIRROR (default http://deb.debian.org/debian),
#              SCREWJACK_DEBIAN_SUITE (default: this machine's codename), DEB_BUILD_OPTIONS.
set -euo pipefail
source=$(realpath "$1")
work=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
skip() {
    echo "SKIP: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "debootstrap and chroot need root"
command -v debootstrap >/dev/null || skip "no debootstrap (scripts/setup.sh test installs it)"
git -C "$source" rev-parse --git-dir >/dev/null 2>&1 || skip "$source is no git checkout"

mirror=${SCREWJACK_DEBIAN_MIRROR:-http://deb.debian.org/debian}
suite=${SCREWJACK_DEBIAN_SUITE:-$(. /etc/os-release && echo "$VERSION_CODENAME")}
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-"parallel=$(nproc)"}

mounts=()
cleanup() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount --lazy "${mounts[i]}" 2>/dev/null || true
    done
}
trap cleanup EXIT
bind() { # <host folder> <chroot root> <folder inside>
    mkdir -p "$2$3"
    mount --bind "$1" "$2$3"
    mounts+=("$2$3")
}
# /proc, /dev and /dev/pts of this machine, and a /tmp of the chroot's own.
enter() { # <chroot root>
    bind /proc "$1" /proc
    bind /dev "$1" /dev
    bind /dev/pts "$1" /dev/pts
    bind /dev/shm "$1" /dev/shm
    chmod 1777 "$1/tmp"
}
in_chroot() { # <chroot root> <command…>
    local root=$1
    shift
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}

# Only a previous run's mounts could be left; a folder still mounted is not deleted.
if [ -d "$work" ]; then
    grep -qF " $(realpath "$work")/" /proc/mounts && fail "$work still has mounts in it"
    rm -rf "$work"
fi
mkdir -p "$work"
work=$(realpath "$work")

# The source package of the tree being worked on (git stash create: edits included).
tree=$(git -C "$source" stash create)
tree=${tree:-HEAD}
"$source/scripts/source-package.sh" --tree "$tree" "$work/source" >"$work/source.log" 2>&1 ||
    fail "no source package: $(tail -n 20 "$work/source.log")"
dsc=$(ls "$work"/source/*.dsc)
version=$(git -C "$source" show "$tree:debian/changelog" | dpkg-parsechangelog --file - --show-field Version)
version=${version#*:}
upstream=${version%-*}

echo "== debootstrap --variant=buildd $suite $mirror"
debootstrap --variant=buildd "$suite" "$work/base" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    fail "debootstrap failed: $(tail -n 20 "$work/debootstrap.log")"
# The autopkgtest's chroot starts from the same clean system, without the Build-Depends.
cp -a "$work/base" "$work/tests"
build_root=$work/base

enter "$build_root"
mkdir -p "$build_root/build"
cp "$dsc" "$work"/source/*.orig.tar.xz "$work"/source/*.debian.tar.xz "$build_root/build/"
in_chroot "$build_root" sh -c "cd /build && dpkg-source -x *.dsc screwjack-$upstream" \
    >"$work/build.log" 2>&1 || fail "dpkg-source -x: $(tail -n 20 "$work/build.log")"
echo "== apt-get build-dep"
in_chroot "$build_root" apt-get update -q >>"$work/build.log" 2>&1
in_chroot "$build_root" apt-get build-dep -y -q --no-install-recommends "/build/screwjack-$upstream" \
    >>"$work/build.log" 2>&1 || fail "apt-get build-dep: $(tail -n 20 "$work/build.log")"

build_environment=(DEB_BUILD_OPTIONS="$DEB_BUILD_OPTIONS")
cache=$(ccache --get-config cache_dir 2>/dev/null) || cache=
if [ -n "$cache" ] && [ -d "$cache" ]; then
    in_chroot "$build_root" apt-get install -y -q --no-install-recommends ccache \
        >>"$work/build.log" 2>&1 || fail "apt-get install ccache: $(tail -n 20 "$work/build.log")"
    bind "$cache" "$build_root" /ccache
    build_environment+=(CCACHE_DIR=/ccache CCACHE_BASEDIR=/build PATH=/usr/lib/ccache:/usr/bin:/bin)
fi

echo "== dpkg-buildpackage ($DEB_BUILD_OPTIONS)"
in_chroot "$build_root" sh -c "cd /build/screwjack-$upstream && env $(printf '%q ' "${build_environment[@]}") dpkg-buildpackage -us -uc" \
    >>"$work/build.log" 2>&1 || fail "the build failed: $(tail -n 60 "$work/build.log")"
architecture=$(in_chroot "$build_root" dpkg --print-architecture)
debs=()
for package in screwjack-cli screwjack screwjack-cli-dbgsym screwjack-dbgsym; do
    deb=$build_root/build/${package}_${version}_$architecture.deb
    [ -f "$deb" ] || fail "the build made no $(basename "$deb")"
    debs+=("$deb")
done
if [[ " $DEB_BUILD_OPTIONS " != *" nocheck "* ]]; then
    grep -qE '^100% tests passed, 0 tests failed out of [1-9]' "$work/build.log" ||
        fail "dh_auto_test did not pass its tests: $(grep -E 'tests passed|tests failed' "$work/build.log")"
fi
cleanup
mounts=()

# autopkgtest, installed in the second chroot, from there runs debian/tests against the two
# packages just built (the -dbgsym ones are not needed).
echo "== autopkgtest"
tests_root=$work/tests
enter "$tests_root"
mkdir -p "$tests_root/build"
cp "${debs[0]}" "${debs[1]}" "$tests_root/build/"
cp -a "$build_root/build/screwjack-$upstream" "$tests_root/build/source"
in_chroot "$tests_root" apt-get update -q >"$work/autopkgtest.log" 2>&1
in_chroot "$tests_root" apt-get install -y -q --no-install-recommends autopkgtest \
    >>"$work/autopkgtest.log" 2>&1 || fail "apt-get install autopkgtest: $(tail -n 20 "$work/autopkgtest.log")"
status=0
in_chroot "$tests_root" autopkgtest --output-dir /build/autopkgtest-output \
    "/build/$(basename "${debs[0]}")" "/build/$(basename "${debs[1]}")" /build/source/ -- null \
    >>"$work/autopkgtest.log" 2>&1 || status=$?
summary=$tests_root/build/autopkgtest-output/summary
[ "$status" -eq 0 ] || fail "autopkgtest exited with status $status: $(cat "$summary" 2>/dev/null)
$(tail -n 60 "$work/autopkgtest.log")"
for test in cli-golden desktop; do
    grep -qE "^$test +PASS" "$summary" || fail "autopkgtest: $test did not pass: $(cat "$summary")"
done
echo "PASS: $suite chroot with only the Build-Depends built $version ($DEB_BUILD_OPTIONS);" \
    "autopkgtest passed $(wc -l <"$summary") tests against its packages"
