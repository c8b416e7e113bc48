#!/usr/bin/env bash
# End-to-end test of "Pełna analiza podnośnika" on an X server of its own: the real program, the
# window opened with Ctrl+F, a new load typed into the main window, then "Zapisz PDF…" pressed
# with Alt+Z and the file name typed into the dialog. The PDF must hold every result that
# screwjack-cli analyse gives for that load, so the window followed the main window's field.
# The window comes from the analysis module: until Ctrl+F the program has neither the module nor
# Qt Charts loaded, after it both.
# Usage: analysis.sh <screwjack binary> <screwjack-cli binary> <output folder>
set -euo pipefail
binary=$(realpath "$1")
cli=$(realpath "$2")
out=$3
rm -rf "$out"
mkdir -p "$out/files"

source "$(dirname "$0")/xvfb.sh"

start_xvfb "$out/xvfb.log"
(cd "$out/files" && exec "$binary") >"$out/screwjack.log" 2>&1 &
app_pid=$!
app_log=$out/screwjack.log

# The libraries of the running program, by file name.
loaded_libraries() { awk '$6 ~ /\.so/ { n = split($6, p, "/"); print p[n] }' "/proc/$app_pid/maps" | sort -u; }
module_libraries='^(analysis-window\.so|libQt6Charts\.so.*)$'

main=$(wait_for_window '^Podnośnik$') || fail "no window named Podnośnik"
at_start=$(loaded_libraries)
grep -E "$module_libraries" <<<"$at_start" &&
    fail "the analysis module's libraries are loaded at start-up"
grep -q '^libQt6Widgets\.so' <<<"$at_start" ||
    fail "the program's own libraries are not where this test looks: $at_start"
focus_window "$main"
xdotool key --clearmodifiers ctrl+f
analysis=$(wait_for_window '^Pełna analiza podnośnika$') || fail "Ctrl+F opened no analysis window"
[ "$(loaded_libraries | grep -cE "$module_libraries")" -eq 2 ] ||
    fail "the analysis window is shown without its module's libraries: $(loaded_libraries)"

# Back in the main window: the report view has the focus, Tab enters h, the next Tab Q.
focus_window "$main"
xdotool key Tab Tab
type_field 27

focus_window "$analysis"
xdotool key --clearmodifiers alt+z
dialog=$(wait_for_window '^Zapisz PDF$') || fail "Alt+Z opened no save dialog"
focus_window "$dialog"
type_field "$out/files/analiza"
xdotool key Return
pdf="$out/files/analiza.pdf"
wait_for_file "$pdf" || fail "nothing saved as analiza.pdf: $(ls "$out/files")"

pdftotext -enc UTF-8 "$pdf" "$out/analiza.txt"
"$cli" analyse Q=27 >"$out/expected.txt" || true
grep -q 'Liczba zwojów nakrętki' "$out/analiza.txt" || fail "no steps in the PDF"
results=0
while IFS= read -r result; do
    grep -qF "= $result" "$out/analiza.txt" || fail "the PDF lacks the result $result of Q=27"
    results=$((results + 1))
done < <(sed -n 's/^ *wynik: //p' "$out/expected.txt")
[ "$results" -eq 63 ] || fail "screwjack-cli gave $results results, not 63 (one a step)"
# The default load's compressive stress is gone.
! grep -qF "= 50,3 MPa" "$out/analiza.txt" || fail "the PDF still shows the default load"

echo "PASS: Ctrl+F, a load typed into the main window and Alt+Z gave the analysis of Q=27"
