#!/bin/sh
# A drawing's PDF read by poppler: one A3 landscape page, no raster image, and the title block's
# and the parts list's texts as text.
# Usage: check_pdf.sh FILE.pdf TEXT...
set -eu
pdf=$1
shift
info=$(pdfinfo "$pdf")
echo "$info" | grep -q '^Pages: *1$' || { echo "not one page"; exit 1; }
# A3 landscape: 420 × 297 mm = 1190,55 × 841,89 pt.
echo "$info" | grep -q '^Page size: *1190.55 x 841.89 pts' || {
  echo "not A3 landscape:"; echo "$info" | grep 'Page size'; exit 1; }
# pdfimages -list prints two heading lines and one line per image.
images=$(pdfimages -list "$pdf" | tail -n +3 | wc -l)
[ "$images" -eq 0 ] || { echo "$images raster images"; exit 1; }
text=$(pdftotext -layout "$pdf" -)
for t in "$@"; do
  echo "$text" | grep -qF -- "$t" || { echo "no text: $t"; exit 1; }
done
