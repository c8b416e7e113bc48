#!/usr/bin/env bash
# The Debian packages on this machine: apt installs both; the installed screwjack-cli writes the
# same default report as the build tree's; the installed screwjack opens its window on an X
# server of the test's own, matched to its installed desktop entry; the manual pages and the
# completion are where man and bash-completion look; after a purge nothing of it is left.
# Installs into the system itself, so it runs as root only, and never over a screwjack that was
# installed from elsewhere: both are skipped (exit status 77).
# Usage: install.sh <screwjack-cli .deb> <screwjack .deb> <build tree's screwjack-cli>
#                   <application id> <work folder>
set -euo pipefail
cli_deb=$1
desktop_deb=$2
built_cli=$3
app_id=$4
work=$5
packages=(screwjack-cli screwjack)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
skip() {
    echo "SKIP: $*"
    exit 77
}

[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
for package in "${packages[@]}"; do
    if status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) &&
        [ "$status" != not-installed ]; then
        skip "$package is already on this machine ($status), from elsewhere"
    fi
done
for deb in "$cli_deb" "$desktop_deb"; do
    [ -f "$deb" ] || fail "no package $deb"
done
rm -rf "$work"
mkdir -p "$work"

source "$(dirname "$0")/../e2e/xvfb.sh"
installed=
finish() {
    cleanup
    if [ -n "$installed" ]; then
        apt-get purge -y -q -o DPkg::Lock::Timeout=300 "${packages[@]}" >>"$work/apt.log" 2>&1 || true
    fi
}
trap finish EXIT

apt() {
    DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300 "$@" \
        >>"$work/apt.log" 2>&1 || fail "apt-get $* failed: $(tail -n 20 "$work/apt.log")"
}

# What they depend on and recommend is installed by setup.sh already; nothing is fetched from
# the network.
installed=yes
apt install --no-install-recommends "$cli_deb" "$desktop_deb"
for package in "${packages[@]}"; do
    dpkg-query --show --showformat='${db:Status-Status}' "$package" | grep -qx installed ||
        fail "$package is not installed after apt-get install"
done
dpkg -L "${packages[@]}" | sort -u >"$work/files"

[ "$(command -v screwjack-cli)" = /usr/bin/screwjack-cli ] ||
    fail "screwjack-cli resolves to '$(command -v screwjack-cli)', not /usr/bin/screwjack-cli"
installed_status=0
built_status=0
/usr/bin/screwjack-cli verify >"$work/installed.txt" 2>&1 || installed_status=$?
"$built_cli" verify >"$work/built.txt" 2>&1 || built_status=$?
cmp "$work/built.txt" "$work/installed.txt" ||
    fail "the installed screwjack-cli's report differs from the build tree's"
[ "$installed_status" -eq 0 ] && [ "$built_status" -eq 0 ] ||
    fail "verify exited with $installed_status (installed) and $built_status (built)"
[ "$(head -n 1 "$work/installed.txt")" = \
  "_________________________________________________________________" ] ||
    fail "the report does not start with the separator: $(head -n 1 "$work/installed.txt")"
[ "$(tail -n 1 "$work/installed.txt")" = "Gwint został prawidłowo dobrany!" ] ||
    fail "the report does not end with the closing verdict: $(tail -n 1 "$work/installed.txt")"

for page in screwjack screwjack-cli; do
    [ "$(man -w "$page")" = "/usr/share/man/man1/$page.1.gz" ] ||
        fail "man finds $page at '$(man -w "$page" 2>&1)'"
done
completion=$(pkg-config --variable=completionsdir bash-completion)/screwjack-cli
grep -qxF "$completion" "$work/files" || fail "the completion is not at $completion"
loaded=$(bash -c 'source /usr/share/bash-completion/bash_completion &&
                  __load_completion screwjack-cli && complete -p screwjack-cli' 2>&1) || true
[[ $loaded == *"-F _screwjack_cli screwjack-cli"* ]] ||
    fail "bash-completion does not load the completion of screwjack-cli: $loaded"

desktop_entry=/usr/share/applications/$app_id.desktop
[ -f "$desktop_entry" ] || fail "no desktop entry $desktop_entry"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")

start_xvfb "$work/xvfb.log"
/usr/bin/screwjack >"$work/screwjack.log" 2>&1 &
app_pid=$!
app_log=$work/screwjack.log
window=$(wait_for_window '^Podnośnik$') || fail "the installed screwjack showed no window named Podnośnik"
# Desktops on X11 tie the window to its entry by the class part of WM_CLASS.
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[ "$class" = "$wm_class" ] ||
    fail "the window's WM_CLASS class is '$class', the desktop entry's StartupWMClass '$wm_class'"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=

apt purge "${packages[@]}"
installed=
for package in "${packages[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) || true
    [ -z "$status" ] || [ "$status" = not-installed ] || fail "$package is '$status' after the purge"
done
left=()
while IFS= read -r path; do
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        # A folder stays only while another package owns it or something else lives in it.
        if [ -z "$(ls -A "$path")" ] && ! dpkg-query --search "$path" >/dev/null 2>&1; then
            left+=("$path")
        fi
    elif [ -e "$path" ] || [ -L "$path" ]; then
        left+=("$path")
    fi
done <"$work/files"
[ ${#left[@]} -eq 0 ] || fail "left after the purge: ${left[*]}"

echo "PASS: installed $(basename "$cli_deb") and $(basename "$desktop_deb") ($(wc -l <"$work/files") paths), same report as the" \
    "build tree, window '$class' shown, nothing left after the purge"
