#!/bin/bash
# A save caught at the sync of its new file (SlowSyncShim), looked at, then killed with SIGKILL:
# the new file has its final permissions from the start, and the kill leaves no file beside the
# target, whose old content stays. A save let through syncs its file, then the folder.
# Usage: kill_during_save.sh SAVE_FILE_TOOL SLOW_SYNC_SHIM
set -euo pipefail
tool=$1
shim=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/projekty
mkdir "$folder"
umask 022
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Starts a save of "nowy" into $1, waits until it syncs, prints the new file's permissions (as
# the program's open descriptors into the folder show them), then kills it.
killed_save() {
    local marker=$work/marker
    rm -f "$marker"
    echo nowy | SCREWJACK_SLOW_SYNC_IN=$folder SCREWJACK_SYNC_MARKER=$marker \
        LD_PRELOAD=$shim ASAN_OPTIONS=verify_asan_link_order=0 "$tool" "$1" &
    local pid=$!
    for _ in $(seq 200); do
        [[ -e $marker ]] && break
        sleep 0.05
    done
    [[ -e $marker ]] || echo "(the save never reached its sync)"
    local descriptor
    for descriptor in /proc/$pid/fd/*; do
        [[ $(readlink "$descriptor") == "$folder"/* ]] && stat -L -c %a "$descriptor"
    done
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
}

# A new name.
mode=$(killed_save "$folder/nowy.podnosnik")
[[ $mode == 644 ]] || fail "a new file is made with $mode, not 644 (0666 less the umask)"
left=$(ls -A "$folder")
[[ -z $left ]] || fail "killed while saving a new name, left: $left"

# A private file already there: never readable by others, not for a moment.
printf 'stary projekt' >"$folder/stary.podnosnik"
chmod 600 "$folder/stary.podnosnik"
mode=$(killed_save "$folder/stary.podnosnik")
[[ $mode == 600 ]] || fail "the new content of a 0600 file is made with $mode"
left=$(ls -A "$folder")
[[ $left == stary.podnosnik ]] || fail "killed while replacing a file, left: $left"
[[ $(cat "$folder/stary.podnosnik") == "stary projekt" ]] || fail "the old content changed"

# Let through: the file's sync, then the folder's.
echo nowy | SCREWJACK_SYNC_LOG=$work/log LD_PRELOAD=$shim ASAN_OPTIONS=verify_asan_link_order=0 \
    "$tool" "$folder/stary.podnosnik"
[[ $(cat "$folder/stary.podnosnik") == nowy ]] || fail "the save let through did not save"
[[ $(stat -c %a "$folder/stary.podnosnik") == 600 ]] || fail "the replaced file lost its 0600"
grep -q "^file $folder/" "$work/log" || fail "the new file was not synced: $(cat "$work/log")"
[[ $(tail -n 1 "$work/log") == "folder $folder" ]] ||
    fail "the folder was not synced after the rename: $(cat "$work/log")"

exit $((failures > 0))
