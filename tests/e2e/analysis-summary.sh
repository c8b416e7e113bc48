#!/usr/bin/env bash
# End-to-end test of the analysis window's verdict on a 1024 × 768 screen under a real window
# manager (openbox): a failing design (Q = 27 kN needs twelve nut threads, more than ten) typed
# into the main window, the analysis window opened with Ctrl+F must lie wholly on the screen,
# frame included, and show the failed check in red at its top; "Zapisz PDF…" (Alt+Z) must give a
# PDF whose failed check is there, in red.
# Usage: analysis-summary.sh <screwjack binary> <output folder>
set -euo pipefail
binary=$(realpath "$1")
out=$2
rm -rf "$out"
mkdir -p "$out/files"

source "$(dirname "$0")/xvfb.sh"

require_tools openbox wmctrl xprop xwininfo import convert pdftotext pdftoppm

start_xvfb "$out/xvfb.log" 1024x768x24
start_openbox "$out/openbox.log"

(cd "$out/files" && exec "$binary") >"$out/screwjack.log" 2>&1 &
app_pid=$!
app_log=$out/screwjack.log

main=$(wait_for_window '^Podnośnik$') || fail "no window named Podnośnik"
sleep 0.5
# The report view has the focus: Tab enters h, the next Tab Q.
xdotool windowactivate --sync "$main"
xdotool key Tab Tab
type_field 27
sleep 0.3
xdotool key --clearmodifiers ctrl+f
analysis=$(wait_for_window '^Pełna analiza podnośnika$') || fail "Ctrl+F opened no analysis window"
sleep 1

# The window and its frame on the screen.
info=$(xwininfo -id "$analysis")
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
width=$(sed -n 's/.*Width: *//p' <<<"$info")
height=$(sed -n 's/.*Height: *//p' <<<"$info")
read -r left right top bottom < <(xprop -id "$analysis" _NET_FRAME_EXTENTS |
                                   sed 's/.*= *//; s/,//g')
[ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
    [ $((x + width + right)) -le 1024 ] && [ $((y + height + bottom)) -le 768 ] ||
    fail "the analysis window ${width}x${height}+${x}+${y} (frame $left $right $top $bottom) leaves the 1024x768 screen"

# The summary at the top of the right side holds the failure in red: the report's red, darkened
# just enough to be readable on the window's grey (4,5:1).
import -display "$DISPLAY" -window "$analysis" "$out/window.png"
convert "$out/window.png" -crop "$((width - 300))x60+300+0" "$out/summary.png"
red=$(convert "$out/summary.png" -fx '(r > 0.6 && g < 0.2 && b < 0.2) ? 1 : 0' \
      -format '%[fx:round(mean*w*h)]' info:)
[ "$red" -ge 20 ] || fail "the summary shows no failure in red ($red red pixels)"

xdotool windowactivate --sync "$analysis"
xdotool key --clearmodifiers alt+z
dialog=$(wait_for_window '^Zapisz PDF$') || fail "Alt+Z opened no save dialog"
sleep 0.5
xdotool windowactivate --sync "$dialog"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$out/files/analiza.pdf"
xdotool key Return
pdf="$out/files/analiza.pdf"
wait_for_file "$pdf" || fail "nothing saved as analiza.pdf: $(ls "$out/files")"

# The failed check in the PDF: its verdict line, in red.
pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
found=
for page in $(seq "$pages"); do
    box=$(pdftotext -bbox -f "$page" -l "$page" "$pdf" - |
          grep -m1 '>niespełniony:</word>' || true)
    [ -n "$box" ] || continue
    read -r x0 y0 x1 y1 < <(sed 's/.*xMin="\([0-9.]*\)" yMin="\([0-9.]*\)" xMax="\([0-9.]*\)" yMax="\([0-9.]*\)".*/\1 \2 \3 \4/' <<<"$box")
    pdftoppm -r 72 -aa no -f "$page" -l "$page" -singlefile -png "$pdf" "$out/page"
    crop=$(awk -v a="$x0" -v b="$y0" -v c="$x1" -v d="$y1" \
           'BEGIN { printf "%dx%d+%d+%d", c - a + 1, d - b + 1, a, b }')
    red=$(convert "$out/page.png" -crop "$crop" -fill black +opaque 'rgb(255,0,0)' \
          -fill white -opaque 'rgb(255,0,0)' -format '%[fx:round(mean*w*h)]' info:)
    [ "$red" -ge 5 ] || fail "the failed check on page $page is not red ($red pixels in $crop)"
    found=$page
    break
done
[ -n "$found" ] || fail "no failed check in the PDF"
pdftotext -enc UTF-8 "$pdf" "$out/analiza.txt"
grep -q '26. Liczba zwojów nakrętki' "$out/analiza.txt" || fail "the PDF lacks the step"
grep -q 'Niespełnione warunki: Dopuszczalne' "$out/analiza.txt" ||
    fail "the PDF's verdict lacks the failed check"

echo "PASS: on 1024x768 the analysis window fits, shows the failed check in red, and its PDF too"
