#!/usr/bin/env bash
# The Debian package as built: its file name and control fields, every file an installation
# needs, its desktop entry and AppStream metadata checked together as installed, and lintian,
# which must report neither an error nor a warning.
# Usage: contents.sh <package .deb> <version> <application id> <work folder>
set -euo pipefail
deb=$1
version=$2
app_id=$3
work=$4

failures=0
problem() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[ -f "$deb" ] || { echo "FAIL: no package $deb" >&2; exit 1; }
architecture=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "screwjack_${version}_${architecture}.deb" ] ||
    problem "package file named $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = screwjack ] || problem "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || problem "Version: $(field Version)"
[ "$(field Architecture)" = "$architecture" ] || problem "Architecture: $(field Architecture)"
[ "$(field Recommends)" = "fonts-wine, qt6-translations-l10n, libc-l10n" ] ||
    problem "Recommends: $(field Recommends)"
# Found by dpkg-shlibdeps in the programs' libraries, with versions.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
    [[ ", $(field Depends)," == *", $library (>= "* ]] ||
        problem "Depends lacks $library: $(field Depends)"
done

files=$(dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|')
expected=(
    /usr/bin/screwjack
    /usr/bin/screwjack-cli
    "/usr/share/applications/$app_id.desktop"
    "/usr/share/metainfo/$app_id.metainfo.xml"
    "/usr/share/mime/packages/$app_id.xml"
    /usr/share/man/man1/screwjack.1.gz
    /usr/share/man/man1/screwjack-cli.1.gz
    /usr/share/bash-completion/completions/screwjack-cli
    /usr/share/doc/screwjack/copyright
    /usr/share/doc/screwjack/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/screwjack.png")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$files" || problem "the package lacks $path"
done

rm -rf "$work"
mkdir -p "$work/root"
dpkg-deb --extract "$deb" "$work/root"
# The metainfo's launchable names the installed desktop entry, which must be valid on its own.
appstreamcli validate-tree --no-net "$work/root" || problem "appstreamcli validate-tree failed"
desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop" ||
    problem "the installed desktop entry is not valid"

# lintian also checks the manual pages, the copyright file and that every icon has the size its
# folder names.
lintian --fail-on error,warning --display-info "$deb" || problem "lintian reports errors or warnings"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: $(basename "$deb"), ${#expected[@]} files checked, lintian without errors or warnings"
