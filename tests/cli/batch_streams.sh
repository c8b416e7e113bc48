#!/usr/bin/env bash
# screwjack-cli batch on the streams a script may give it: a closed input, a folder, a pipe whose
# reader goes away, a full disk, a line that never ends, a request cut in two, a NUL byte. Every
# run is time-limited, so a batch that hangs fails instead of stopping the test.
# Usage: batch_streams.sh <screwjack-cli>
set -uo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
check() { # name, expected, actual
    if [ "$2" = "$3" ]; then
        echo "PASS: $1"
    else
        echo "FAIL: $1: expected $2, got $3" >&2
        failures=$((failures + 1))
    fi
}
estimate='{"command":"estimate"}'

# A closed standard input and a folder are input that cannot be read: 66 and the reason.
timeout 20 "$cli" batch <&- >"$work/out" 2>"$work/err"
check "closed input ends with 66" 66 $?
check "closed input is named" 1 "$(grep -c 'nie można przeczytać standardowego wejścia' "$work/err")"
timeout 20 "$cli" batch "$work" >"$work/out" 2>"$work/err"
check "a folder ends with 66" 66 $?
check "a folder writes no result" "" "$(cat "$work/out")"

# SIGPIPE ignored, the reader leaves after 10 bytes of an endless batch: 74 at once.
status=$( (trap '' PIPE
           yes "$estimate" 2>/dev/null | timeout 20 "$cli" batch 2>/dev/null | head -c 10 >/dev/null
           echo "${PIPESTATUS[1]}") )
check "a reader that has gone ends an endless batch with 74" 74 "$status"

# A full disk: the first failed write ends an endless batch with 74.
yes "$estimate" | timeout 20 "$cli" batch >/dev/full 2>"$work/err"
check "a full disk ends an endless batch with 74" 74 "${PIPESTATUS[1]}"
check "a full disk is told" 1 "$(grep -c 'nie można zapisać na standardowe wyjście' "$work/err")"

# A request, then the start of the next: the first answer comes while the second waits.
mkfifo "$work/in"
timeout 20 "$cli" batch <"$work/in" >"$work/out" &
batch=$!
exec 3>"$work/in"
printf '%s\n{"comm' "$estimate" >&3
for _ in $(seq 50); do
    [ -s "$work/out" ] && break
    sleep 0.1
done
check "a complete line is answered before the next is" 1 "$(grep -c '"line":1' "$work/out")"
printf 'and":"estimate"}\n' >&3
exec 3>&-
wait "$batch"
check "the line completed later is answered" 2 "$(grep -c '"status":0' "$work/out")"

# A line of 150 MB with a memory limit of 100 MB: an error for that line, then the next answered.
{ head -c 150000000 /dev/zero | tr '\0' x; printf '\n%s\n' "$estimate"; } |
    (ulimit -v 100000; exec timeout 60 "$cli" batch --csv) >"$work/out" 2>"$work/err"
check "a line too long ends with 2" 2 $?
check "a line too long is refused on its own" \
    '1,,2,,,UsageError,wiersz jest dłuższy niż 1048576 bajtów' "$(sed -n 2p "$work/out" | cut -d, -f1-7)"
check "the line after it is answered" "2,estimate,0" "$(sed -n 3p "$work/out" | cut -d, -f1-3)"

# An endless line: answered once it passes the limit, without holding it.
(ulimit -v 100000; exec timeout 5 "$cli" batch /dev/zero) 2>/dev/null | head -n 1 >"$work/out"
check "an endless line is answered" 1 "$(grep -c '"line":1,.*dłuższy niż 1048576' "$work/out")"

# A NUL byte ends no request early: the line is refused whole.
printf '%s\0%s\n' "$estimate" "$estimate" | timeout 20 "$cli" batch --csv >"$work/out"
check "a NUL byte in a line ends with 2" 2 $?
check "a NUL byte in a line is refused" '1,,2,,,UsageError,wiersz zawiera bajt NUL (znak 23)' \
    "$(sed -n 2p "$work/out" | cut -d, -f1-7)"

[ "$failures" -eq 0 ] || exit 1
