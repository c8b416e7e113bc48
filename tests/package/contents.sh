#!/usr/bin/env bash
# The two Debian packages as scripts/package.sh builds them: their file names and control fields
# (screwjack-cli without Qt; screwjack with Tahoma and libcups2), every file an installation
# needs in the package it belongs to, the hardening of both programs, the desktop entry and
# AppStream metadata checked together as installed, and lintian, which must report no error,
# warning or information tag but those debian/*.lintian-overrides give with their reasons.
# Usage: contents.sh <screwjack-cli .deb> <screwjack .deb> <version> <application id> <work folder>
set -euo pipefail
cli_deb=$1
desktop_deb=$2
version=$3
app_id=$4
work=$5
here=$(dirname "$0")

failures=0
problem() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

architecture=$(dpkg --print-architecture)
for deb in "$cli_deb" "$desktop_deb"; do
    [ -f "$deb" ] || { echo "FAIL: no package $deb" >&2; exit 1; }
done
field() { dpkg-deb --field "$1" "$2"; }
check_identity() {
    local deb=$1 package=$2
    [ "$(basename "$deb")" = "${package}_${version}_${architecture}.deb" ] ||
        problem "package file named $(basename "$deb")"
    [ "$(field "$deb" Package)" = "$package" ] || problem "Package: $(field "$deb" Package)"
    [ "$(field "$deb" Version)" = "$version" ] || problem "Version: $(field "$deb" Version)"
    [ "$(field "$deb" Architecture)" = "$architecture" ] ||
        problem "$package Architecture: $(field "$deb" Architecture)"
    [ -z "$(field "$deb" Homepage)" ] || problem "$package names a Homepage: $(field "$deb" Homepage)"
    [[ $(field "$deb" Maintainer) != *example.* ]] ||
        problem "$package Maintainer: $(field "$deb" Maintainer)"
}
check_identity "$cli_deb" screwjack-cli
check_identity "$desktop_deb" screwjack

# Found by dpkg-shlibdeps in the programs' libraries, with versions; the command line needs only
# the C and C++ runtimes.
has_depends() { [[ ", $(field "$1" Depends)," == *", $2"* ]]; }
for library in libc6 libstdc++6; do
    has_depends "$cli_deb" "$library (>= " || problem "screwjack-cli Depends lacks $library"
done
if grep -qiE 'qt|libx|libgl' <<<"$(field "$cli_deb" Depends)"; then
    problem "screwjack-cli depends on graphical libraries: $(field "$cli_deb" Depends)"
fi
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
    has_depends "$desktop_deb" "$library (>= " || problem "screwjack Depends lacks $library"
done
# Tahoma, which the window is laid out for; libcups2, loaded by the first print job.
for relation in "fonts-wine," "libcups2 (>= 1.6.0),"; do
    has_depends "$desktop_deb" "$relation" ||
        problem "screwjack Depends lacks $relation: $(field "$desktop_deb" Depends)"
done
# Qt's own dialogs in Polish; the system's reasons (a full disk, a broken pipe) in Polish in the
# programs' messages.
[ "$(field "$desktop_deb" Recommends)" = "libc-l10n, qt6-translations-l10n" ] ||
    problem "screwjack Recommends: $(field "$desktop_deb" Recommends)"
[ "$(field "$cli_deb" Recommends)" = libc-l10n ] ||
    problem "screwjack-cli Recommends: $(field "$cli_deb" Recommends)"

files() { dpkg-deb --contents "$1" | awk '{print $6}' | sed 's|^\./|/|'; }
expect_files() {
    local deb=$1
    shift
    local listed
    listed=$(files "$deb")
    for path in "$@"; do
        grep -qxF "$path" <<<"$listed" || problem "$(basename "$deb") lacks $path"
    done
}
cli_files=(
    /usr/bin/screwjack-cli
    /usr/share/man/man1/screwjack-cli.1.gz
    /usr/share/bash-completion/completions/screwjack-cli
    /usr/share/doc/screwjack-cli/copyright
    /usr/share/doc/screwjack-cli/changelog.Debian.gz
)
desktop_files=(
    /usr/bin/screwjack
    "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/screwjack/analysis-window.so"
    "/usr/share/applications/$app_id.desktop"
    "/usr/share/metainfo/$app_id.metainfo.xml"
    "/usr/share/mime/packages/$app_id.xml"
    /usr/share/man/man1/screwjack.1.gz
    /usr/share/icons/hicolor/scalable/apps/screwjack.svg
    /usr/share/doc/screwjack/copyright
    /usr/share/doc/screwjack/changelog.Debian.gz
)
for size in 16 24 32 48 64 128 256; do
    desktop_files+=("/usr/share/icons/hicolor/${size}x${size}/apps/screwjack.png")
done
expect_files "$cli_deb" "${cli_files[@]}"
expect_files "$desktop_deb" "${desktop_files[@]}"
# Each file in one package only: the command line's files are not in the desktop package.
if files "$desktop_deb" | grep -qE 'screwjack-cli'; then
    problem "screwjack holds files of screwjack-cli: $(files "$desktop_deb" | grep screwjack-cli)"
fi

rm -rf "$work"
mkdir -p "$work/cli" "$work/desktop"
dpkg-deb --extract "$cli_deb" "$work/cli"
dpkg-deb --extract "$desktop_deb" "$work/desktop"
hardening=$("$here/hardening.sh" "$work/cli/usr/bin/screwjack-cli" "$work/desktop/usr/bin/screwjack") ||
    problem "hardening: $hardening"
# The metainfo's launchable names the installed desktop entry, which must be valid on its own.
appstreamcli validate-tree --no-net "$work/desktop" || problem "appstreamcli validate-tree failed"
desktop-file-validate "$work/desktop/usr/share/applications/$app_id.desktop" ||
    problem "the installed desktop entry is not valid"

# lintian also checks the manual pages, the copyright file and that every icon has the size its
# folder names.
lintian --fail-on error,warning,info --display-info "$cli_deb" "$desktop_deb" ||
    problem "lintian reports errors, warnings or information tags"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: $(basename "$cli_deb") and $(basename "$desktop_deb"), $((${#cli_files[@]} + ${#desktop_files[@]}))" \
    "files checked, hardened, lintian without errors, warnings or information tags"
