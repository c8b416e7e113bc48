#!/usr/bin/env bash
# The design files' MIME type as a desktop sees it: installs the build into a folder of its own,
# builds the MIME database and the desktop entries' cache there as the package's triggers would,
# and asks xdg-mime, with that folder first among the XDG data folders, what a design written by
# screwjack-cli is and which program opens it.
# Usage: mime.sh <cmake> <build folder> <screwjack-cli binary> <application id> <output folder>
set -euo pipefail
cmake=$1
build=$2
cli=$3
app_id=$4
out=$5
rm -rf "$out"
mkdir -p "$out"
prefix=$(realpath "$out")/prefix

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >"$out/install.log" ||
    fail "cmake --install failed: $(cat "$out/install.log")"
[ -f "$prefix/share/mime/packages/$app_id.xml" ] || fail "no MIME package installed"
desktop-file-validate "$prefix/share/applications/$app_id.desktop" ||
    fail "the installed desktop entry does not validate"
# The note that the folder is not among the usual data folders is expected.
update-mime-database "$prefix/share/mime" 2>"$out/update-mime-database.log" ||
    fail "update-mime-database failed: $(cat "$out/update-mime-database.log")"
update-desktop-database "$prefix/share/applications"

"$cli" design h=300 >"$out/projekt.podnosnik"
# The same text under another name is plain JSON: the glob decides.
cp "$out/projekt.podnosnik" "$out/projekt.json"

query() {
    XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$out/home" XDG_CONFIG_HOME="$out/config" \
        XDG_CURRENT_DESKTOP= xdg-mime query "$@"
}
type=$(query filetype "$out/projekt.podnosnik")
[ "$type" = application/x-screwjack-design ] || fail "a design's MIME type is '$type'"
json=$(query filetype "$out/projekt.json")
[ "$json" = application/json ] || fail "the same text named .json is '$json'"
opener=$(query default application/x-screwjack-design)
[ "$opener" = "$app_id.desktop" ] || fail "designs open with '$opener', not $app_id.desktop"

echo "PASS: $type, opened by $opener"
