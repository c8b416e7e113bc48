#!/bin/sh
# A drawing's DXF converted to PDF by a real CAD program: LibreCAD's dxf2pdf, under its own X
# server (xvfb-run), writes a one-page PDF beside the file it reads.
# Usage: check_librecad.sh FILE.dxf WORK_FOLDER
set -eu
# Skipped (77) where LibreCAD or xvfb-run is not installed, as in a package build.
for tool in librecad xvfb-run; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
rm -rf "$2"
mkdir -p "$2"
cp "$1" "$2/drawing.dxf"
timeout 120 xvfb-run -a librecad dxf2pdf -a "$2/drawing.dxf" >"$2/librecad.log" 2>&1 || {
  cat "$2/librecad.log"; echo "librecad failed"; exit 1; }
[ -s "$2/drawing.pdf" ] || { cat "$2/librecad.log"; echo "no PDF"; exit 1; }
pdfinfo "$2/drawing.pdf" | grep -q '^Pages: *1$' || { echo "not one page"; exit 1; }
